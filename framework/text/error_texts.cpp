// Error texts of the library's codes and the mapping of a service's reason text to a code.
//
// The texts are Windows-1252 bytes written as escapes, so that what the host receives does not
// depend on the compiler's execution character set: \xE4 a-diaeresis, \xE5 a-ring, \xF6
// o-diaeresis, \xF8 o-slash. A split literal ("\xF6" "ds") stops an escape from swallowing the
// hex digit after it.
#include "framework/text/error_texts.h"

#include <cstdio>

#include "ZUKRBase.h"
#include "framework/text/error_codes.h"

namespace zukr {
namespace {

// One row per code, both languages side by side: (code, Swedish, Norwegian).
constexpr ErrorTextRow kRows[] = {
    {500, "Internt serverfel.", "Intern serverfeil."},
    {503, "Tj\xE4nsten \xE4r f\xF6r tillf\xE4llet inte tillg\xE4nglig. F\xF6rs\xF6k igen senare.",
     "Tjenesten er for tiden ikke tilgjengelig. Fors\xF8k igjen senere."},
    {600, "Internt fel i ZUComm.dll", "Intern feil i ZUComm.dll"},
    {666, "Det finns en h\xE4nvisning till en post som inte existerar.", ""},
    {801, "Felaktig e-post.", ""},
    {802, "Felatigt organistationsnummer.", ""},
    {810, "Parametar saknas i anrop", ""},
    {820, "Dokumentet har redan skickats tidigare.", ""},
    {821, "Felaktiga filer.", ""},
    {822, "Felaktigt konto/giro.", ""},
    {823, "Felaktig kontaktinformation.", ""},
    {824,
     "Filtyp st\xF6"
     "ds inte.",
     ""},
    {825, "Felaktigt belopp.", ""},
    {826, "Felaktigt OCR-nummer.", ""},
    {827, "Felaktigt v\xE4rde p\xE5 parameter.", ""},
    {830,
     "F\xF6retaget har har bara l\xE4sr\xE4ttigheter p\xE5 " ZUKR_WEB_ADDRESS_SV ". Kontakta Korvana Brimlo support.",
     "Selskapet har kun leserettigheter p\xE5 " ZUKR_WEB_ADDRESS_NO " . Kontakt Korvana Pemtar support."},
    {831, "F\xF6retaget har har inaktiverats p\xE5 " ZUKR_WEB_ADDRESS_SV ". Kontakta Korvana Brimlo support.",
     "Selskapet er inaktivert p\xE5 " ZUKR_WEB_ADDRESS_NO " . Kontakt Korvana Pemtar support."},
    {893, "Ett ospecificerat n\xE4tverksproblem uppstod.", "Et uspessifisert nettverksproblem har oppst\xE5tt."},
    {894, "Det g\xE5r inte att uppr\xE4tta en s\xE4ker anslutning.",
     "Det g\xE5r ikke \xE5 opprette en sikker tilkobling."},
    {896, "Tidsgr\xE4nsen f\xF6r anslutning \xF6verskreds.", "Tidsgrensen for tilkobling er overskredet."},
    {897, "Det gick inte att sl\xE5 upp v\xE4rdnamnet. Kontrollera att du \xE4r ansluten till internet.",
     "Det var ikke mulig \xE5 sl\xE5 opp hostname. Kontroller at du er tilkoblet internett."},
    {898, "Internt fel vid tolkning av svar fr\xE5n tj\xE4nsten.",
     "Intern feil n\xE5r man tolker svaret fra tjenesten."},
    {899, "Anropet misslyckades. Kontrollera att datorn \xE4r ansluten till internet.",
     "Tilkoblingen mislyktes. Kontroller at maskinen er tilkoblet internett."},
    {900, "Internt fel p\xE5 " ZUKR_WEB_ADDRESS_SV ".", "Intern feil p\xE5 " ZUKR_WEB_ADDRESS_NO " ."},
    {905,
     "Tj\xE4nsten \xE4r inte tillg\xE4nglig f\xF6r kreditupplysning p\xE5 fysiska personer, enskilda firmor, handels- "
     "och kommanditbolag. Mer information finns p\xE5 " ZUKR_WEB_ADDRESS_SV "/support/info-kreditupplysning.",
     "Deler av tjenesten er ikke lenger tilgjengelig. Mer informasjon er tilgjengelig p\xE5 " ZUKR_WEB_ADDRESS_NO "."},
    {912, "Ditt organisationsnummer verkar inte tillh\xF6ra ett registrerat bolag. Kontakta Korvana Brimlo support.",
     ""},
    {932, "Ok\xE4nd e-postadress.", "Ukjent e-postadresse."},
    {934, "F\xF6retaget \xE4r redan bevakat.", "Firmaet er allerede overv\xE5ket."},
    {936, "Internt fel i kommunikationen med informationsservern.",
     "Intern feil i kommunikasjonen med informasjonsserveren."},
    {937, "Formatkonvertering kunde inte genomf\xF6ras. Kontakta Korvana Brimlo support.",
     "Formatkonvertering kunne ikke gjennomf\xF8res. Kontakta Korvana Pemtar support."},
    {938, "Kan inte tolka svaret fr\xE5n datak\xE4llan.", "Kan ikke tolke svaret fra datakilden."},
    {950, "Transaktionen tillh\xF6r ett r\xE4kenskaps\xE5r som inte existerar.", ""},
    {951, "Misslyckades att uppr\xE4tta kontakt. F\xF6rs\xF6k igen snart.", ""},
    {952, "F\xF6r h\xF6g belastning f\xF6r tillf\xE4llet. F\xF6rs\xF6k igen snart.", ""},
    {953, "F\xF6retaget i Korvana Fjolla Fakturering \xE4r inte aktivt.", ""},
    {954, "Startguiden i Korvana Fjolla Fakturering har inte slutf\xF6rts.", ""},
    {955, "Ogiltigt v\xE4rde i f\xE4lt.", "Ugyldig verdi i felt."},
    {956, "Inga data att exportera.", "Ingen data \xE5 eksportere."},
    {957, "Fakturan finns redan i akten.", "Fakturaen er allerede i loven."},
    {958, "Vald \xE5tg\xE4rd inte till\xE5ten f\xF6r detta tillst\xE5nd.",
     "Den valgte handlingen er ikke tillatt for denne tilstanden."},
    {959, "Akt med angivet nr saknas.", "Akten med den angitte nummer mangler."},
    {960, "Ytterligere inst\xE4llningar beh\xF6ver g\xF6ras.",
     "Ytterligere innstillinger er n\xF8"
     "dvendige."},
    {961, "Operationen kr\xE4ver administrat\xF6rsr\xE4ttigheter p\xE5 " ZUKR_WEB_ADDRESS_SV ".", ""},
    {962, "F\xF6retaget \xE4r inte verifierat. Kontakta Korvana Brimlo support.", ""},
    {963, "F\xF6retaget \xE4r inte tillg\xE4ngligt. Kontakta Korvana Brimlo support.", ""},
    {964, "Externa avtalsvillkoren har inte godk\xE4nts.", ""},
    {965,
     "Angiven mottagare saknar brevl\xE5"
     "da eller tar inte emot dokument fr\xE5n dig.",
     ""},
    {966, "Problem med kommunikationen med Kivra.", ""},
    {967, "Problem med kommunikationen med Kivra.", ""},
    {969, "Epostadressen har inte verifierats.", "E-postadressen har ikke blitt verifisert."},
    {970, "Anv\xE4ndarkontot \xE4r l\xE5st.", "Brukerkonto er l\xE5st."},
    {971, "Ogiltig anropskod.", "Ugyldig anropskode."},
    {972, "Tj\xE4nsten \xE4r inte aktiverad f\xF6r kunden.", "Tjenesten er ikke aktivert for kunden."},
    {973,
     "Du saknar tillg\xE5ng till tj\xE4nsten. Kontakta f\xF6retagets administrat\xF6r p\xE5 Mina tj\xE4nster f\xF6r "
     "att f\xE5 tillg\xE5ng till tj\xE4nsten.",
     "Du mangler tilgang til tjenesten. Kontakt firmaets administrator p\xE5 " ZUKR_WEB_ADDRESS_NO
     " for \xE5 f\xE5 tilgang til tjenesten."},
    {974, "Tillg\xE5ng till tj\xE4nsten saknas f\xF6r aktivt f\xF6retag.",
     "Tilgang til tjenesten mangler for aktivt firma."},
    {975, "F\xF6retaget har sp\xE4rrats fr\xE5n tj\xE4nsten. Kontakta Korvana Brimlo support.",
     "Selskapet er sperret fra tjenesten. Kontakt Korvana Pemtar support."},
    {977, "Anv\xE4ndaren kunde inte hittas p\xE5 " ZUKR_WEB_ADDRESS_SV ".",
     "Kunne ikke finne brukeren p\xE5 " ZUKR_WEB_ADDRESS_NO " ."},
    {978, "Anv\xE4ndaren saknas f\xF6r f\xF6retaget p\xE5 " ZUKR_WEB_ADDRESS_SV ".",
     "Brukeren mangler for firmaet p\xE5 " ZUKR_WEB_ADDRESS_NO " ."},
    {979, "Inloggningen misslyckades.", "Innloggingen mislyktes."},
    {985, "Tillf\xE4lligt fel. F\xF6rs\xF6k igen.", "Midlertidig feil. Pr\xF8v p\xE5 nytt."},
    {986, "Initiering av URL misslyckades.", "Innvielse av URL mislyktes."},
    {987, "Internt fel i programmet. Felkod: 987", "Intern feil i programmet. Feilkode: 987"},
    {988, "Inloggningen misslyckades. Kontrollera att tj\xE4nsten \xE4r aktiverad.",
     "Innloggingen mislyktes. Kontroller at tjenesten er aktivert."},
    {989, "Felaktig typ p\xE5 decimal inparameter", "Felaktig typ p\xE5 decimal inparameter"},
    {990, "Obligatorisk inparameter(5) saknas.", "Obligatorisk inparameter(5) mangler."},
    {991, "Obligatorisk inparameter(4) saknas.", "Obligatorisk inparameter(4) mangler."},
    {992, "Obligatorisk inparameter(3) saknas.", "Obligatorisk inparameter(3) mangler."},
    {993, "Obligatorisk inparameter(2) saknas.", "Obligatorisk inparameter(2) mangler."},
    {994, "Obligatorisk inparameter(1) saknas.", "Obligatorisk inparameter(1) mangler."},
    {995, "Mottagarid saknas.", "Mottagerid mangler."},
    {996, "Internt fel", "Intern feil"},
    {997, "L\xF6senord saknas.", "Passord mangler."},
    {998, "Anv\xE4ndarid saknas.", "Brukerid mangler."},
    {999, "E-postadress saknas.", "E-postadresse mangler."},
};

// Must keep exactly one %d, since FormatToBuffer passes a single int. It is the answer for a
// language without a table, whatever the code: 404 gives "Error code: 404, error text not
// implemented for this language."
constexpr const char kOtherLanguageFormat[] = "Error code: %d, error text not implemented for this language.";

// The per-thread buffer: a returned pointer stays valid until the same thread asks again.
thread_local char errorTextBuffer[kErrorTextBufferSize];

// Null is a regular result here and tells GetErrorText to use the English format. A further
// language needs a branch here, a column in the rows and an ErrorTextLanguage of its own.
const ErrorTextLanguage* LanguageTexts(unsigned short language) {
  if (language == kLanguageSwedish) return &kSwedishErrorTexts;
  if (language == kLanguageNorwegian) return &kNorwegianErrorTexts;
  return nullptr;
}

// The member pointer selects the language column, so one search serves both languages. The first
// row with the code wins, which means that a second row for the same code would never be seen.
// Null means only that the code has no row; the text of a row that exists is returned as it
// stands.
const char* FindRow(const char* ErrorTextRow::*text, int code) {
  for (const ErrorTextRow& row : kRows)
    if (row.code == code) return row.*text;
  return nullptr;
}

// The text goes through "%s", so a percent sign in it is copied and not taken as a format.
// snprintf cuts a text that is too long and still ends it with a zero byte. The text must not be
// errorTextBuffer itself, because source and target would then overlap.
const char* CopyToBuffer(const char* text) {
  std::snprintf(errorTextBuffer, sizeof errorTextBuffer, "%s", text);
  return errorTextBuffer;
}

// The format is one of the tables' own texts, never outside input.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
const char* FormatToBuffer(const char* format, int code) {
  // The code fills the format's one %d. A format without it would lose the number, and one with a
  // second conversion would read an argument that was not passed.
  std::snprintf(errorTextBuffer, sizeof errorTextBuffer, format, code);
  return errorTextBuffer;
}
#pragma GCC diagnostic pop

// A reason text that means a refused login; what it becomes depends on how the operation logs in.
constexpr int kRefusedLogin = -1;

// Links one reason text from a service to a result code. The code may also be kRefusedLogin, a
// marker that ReasonToError has to replace before it returns, since -1 is not a result the host
// should see.
struct ReasonCode {
  const char* reason;
  int code;
};

// Several reasons may share a code: "UserIsLocked" and "UserIsLockedOut" both become 970. Reasons
// are compared as whole texts, so it does no harm that one is the beginning of the other, and the
// order of the rows does not matter as long as no reason appears twice.
constexpr ReasonCode kReasonCodes[] = {
    {"NotAuthorized", kRefusedLogin},
    {"Unauthorized", kRefusedLogin},
    {"UserIsLockedOut", kUserLocked},
    {"UserIsLocked", kUserLocked},
    {"NewUserEmailNotConfirmed", kEmailNotVerified},
    {"BlockedCompany", kCompanyBlocked},
    {"CompanyIsBlocked", kCompanyBlocked},
    {"CustomerNoAccess", kNoAccessForCompany},
    {"EmployeeNoAccess", kNoAccessToService},
    {"EmployeeMissingRole", kNoAccessToService},
    {"CustomerNotActivated", kServiceNotActivated},
    {"CustomerTxNotFound", kServiceNotActivated},
    {"CaseNotFound", kCaseNotFound},
    {"NotAllowedForCurrentState", kNotAllowedInState},
    {"CaseInvoiceNumberAlreadyExists", kInvoiceAlreadyInCase},
};

}  // namespace

// Hands out the table itself and not a copy; it lives as long as the process, so the pointer can
// be kept and nobody has to free it. The table has no end marker, so a caller must stop at count.
const ErrorTextRow* ErrorTextRows(std::size_t& count) {
  // Computed from the array's own size, so a new row is counted without any other change. This
  // works only while kRows is an array; on a pointer the division would give a wrong number.
  count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

// The members are filled by position, so their order here must follow the struct. The first
// selects the column that FindRow reads, the next three are plain fallback texts copied unchanged,
// and only the last is a format, which needs exactly one %d.
const ErrorTextLanguage kSwedishErrorTexts = {
    &ErrorTextRow::swedish,
    "Ok\xE4nt serverfel.",
    "Servern svarar inte p\xE5 ett korrekt s\xE4tt. Var v\xE4nlig f\xF6rs\xF6k igen lite senare. "
    "Om felet kvarst\xE5r, kontakta Korvana Brimlo support p\xE5 " ZUKR_SUPPORT_PHONE_SV ".",
    "Det gick inte att kommunicera med servern. Kontrollera n\xE4tverksinst\xE4llningarna och "
    "f\xF6rs\xF6k igen.",
    "Ok\xE4nt fel, felkod %d.",
};

// Same layout as the Swedish set, with the other column selected. Both sets must fill every
// member, because GetErrorText uses them without testing for null.
const ErrorTextLanguage kNorwegianErrorTexts = {
    &ErrorTextRow::norwegian,
    "Ukjent serverfeil.",
    "Serveren svarer ikke p\xE5 rett m\xE5te. Vennligst pr\xF8v igjen senere. "
    "Om feilen fortsetter, kontakt Korvana Gorlin support p\xE5 " ZUKR_SUPPORT_PHONE_NO ".",
    "Kunne ikke kommunisere med serveren. Kontroller nettverksinnstillingene og fors\xF8k igjen.",
    "Ukjent feil, feilkode %d.",
};

}  // namespace zukr

// Goes from the most specific text to the most general: the code's own row, then a text for its
// range of HTTP statuses, then a format that names the number. For Swedish or Norwegian, 503 gets
// its own row, 502 the text for a server that does not respond, and 404 the text for failed
// communication.
const char* ZUKRestBase::GetErrorText(int code, unsigned short language) {
  using namespace zukr;
  // Tested before the language, so success reads "OK" in every language. This result is a literal
  // and leaves the thread's buffer unchanged.
  if (code == 0) return "OK";
  const ErrorTextLanguage* texts = LanguageTexts(language);
  if (texts == nullptr) return FormatToBuffer(kOtherLanguageFormat, code);
  // The rows must be searched before the ranges below; otherwise 500 and 503 would lose their own
  // texts to the general one for 500 to 599.
  if (const char* text = FindRow(texts->text, code)) return CopyToBuffer(text);
  if (code >= 100 && code <= 199) return CopyToBuffer(texts->unknownServerError);
  // Success is 0 in this function, so a code from 200 to 299 gets no "OK" here but shares the text
  // of the server errors.
  if ((code >= 200 && code <= 299) || (code >= 500 && code <= 599)) {
    return CopyToBuffer(texts->serverNotResponding);
  }
  if (code >= 400 && code <= 499) return CopyToBuffer(texts->communicationFailed);
  // Reached by what no row and no range covers, such as 300, negative numbers or a library code
  // without a row. In Norwegian, 300 gives "Ukjent feil, feilkode 300."
  return FormatToBuffer(texts->unknownErrorFormat, code);
}

// Turns the reason text of an answer into a library code where the table knows it, and otherwise
// passes the HTTP status on unchanged. Status 403 with the reason "CaseNotFound" gives 959, while
// 403 with an unknown reason stays 403. The status plays no part in the search, so a known reason
// wins over any status.
int ZUKRestBase::ReasonToError() {
  using namespace zukr;
  // The reason may be unset, and it is read through the pointer-like access in the loop, so this
  // test has to come first.
  if (!reasonPhrase) return httpStatus;
  for (const ReasonCode& entry : kReasonCodes) {
    if (*reasonPhrase != entry.reason) continue;
    // Ordinary rows end here with their own code; only the refused-login marker goes on to the
    // next line.
    if (entry.code != kRefusedLogin) return entry.code;
    // The same refusal means different things to the host: an operation that uses a token reports
    // 971 for an invalid one, any other reports 979 for a failed login. "Unauthorized" can
    // therefore give either code.
    return _UsesToken() ? kInvalidToken : kLoginFailed;
  }
  // GetErrorText accepts this plain status too and finds a text for it by its row or its range.
  return httpStatus;
}
