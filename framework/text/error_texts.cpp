// Error texts of the library's codes and the mapping of a service's reason text to a code.
//
// The texts are Windows-1252 bytes written as escapes, so that what the host receives does not
// depend on the compiler's execution character set: \xE4 a-diaeresis, \xE5 a-ring, \xF6
// o-diaeresis, \xF8 o-slash. A split literal ("\xF6" "ds") stops an escape from swallowing the
// hex digit after it.
#include "framework/text/error_texts.h"

#include <cstdio>

#include "ZUKRBase.h"

namespace zukr {
namespace {

constexpr ErrorTextEntry kSwedishRows[] = {
    {500, "Internt serverfel."},
    {503, "Tj\xE4nsten \xE4r f\xF6r tillf\xE4llet inte tillg\xE4nglig. F\xF6rs\xF6k igen senare."},
    {600, "Internt fel i ZUComm.dll"},
    {666, "Det finns en h\xE4nvisning till en post som inte existerar."},
    {801, "Felaktig e-post."},
    {802, "Felatigt organistationsnummer."},
    {810, "Parametar saknas i anrop"},
    {820, "Dokumentet har redan skickats tidigare."},
    {821, "Felaktiga filer."},
    {822, "Felaktigt konto/giro."},
    {823, "Felaktig kontaktinformation."},
    {824, "Filtyp st\xF6" "ds inte."},
    {825, "Felaktigt belopp."},
    {826, "Felaktigt OCR-nummer."},
    {827, "Felaktigt v\xE4rde p\xE5 parameter."},
    {830, "F\xF6retaget har har bara l\xE4sr\xE4ttigheter p\xE5 " ZUKR_WEB_ADDRESS_SV ". Kontakta Korvana Brimlo support."},
    {831, "F\xF6retaget har har inaktiverats p\xE5 " ZUKR_WEB_ADDRESS_SV ". Kontakta Korvana Brimlo support."},
    {893, "Ett ospecificerat n\xE4tverksproblem uppstod."},
    {894, "Det g\xE5r inte att uppr\xE4tta en s\xE4ker anslutning."},
    {896, "Tidsgr\xE4nsen f\xF6r anslutning \xF6verskreds."},
    {897, "Det gick inte att sl\xE5 upp v\xE4rdnamnet. Kontrollera att du \xE4r ansluten till internet."},
    {898, "Internt fel vid tolkning av svar fr\xE5n tj\xE4nsten."},
    {899, "Anropet misslyckades. Kontrollera att datorn \xE4r ansluten till internet."},
    {900, "Internt fel p\xE5 " ZUKR_WEB_ADDRESS_SV "."},
    {905, "Tj\xE4nsten \xE4r inte tillg\xE4nglig f\xF6r kreditupplysning p\xE5 fysiska personer, enskilda firmor, handels- och kommanditbolag. Mer information finns p\xE5 " ZUKR_WEB_ADDRESS_SV "/support/info-kreditupplysning."},
    {912, "Ditt organisationsnummer verkar inte tillh\xF6ra ett registrerat bolag. Kontakta Korvana Brimlo support."},
    {932, "Ok\xE4nd e-postadress."},
    {934, "F\xF6retaget \xE4r redan bevakat."},
    {936, "Internt fel i kommunikationen med informationsservern."},
    {937, "Formatkonvertering kunde inte genomf\xF6ras. Kontakta Korvana Brimlo support."},
    {938, "Kan inte tolka svaret fr\xE5n datak\xE4llan."},
    {950, "Transaktionen tillh\xF6r ett r\xE4kenskaps\xE5r som inte existerar."},
    {951, "Misslyckades att uppr\xE4tta kontakt. F\xF6rs\xF6k igen snart."},
    {952, "F\xF6r h\xF6g belastning f\xF6r tillf\xE4llet. F\xF6rs\xF6k igen snart."},
    {953, "F\xF6retaget i Korvana Fjolla Fakturering \xE4r inte aktivt."},
    {954, "Startguiden i Korvana Fjolla Fakturering har inte slutf\xF6rts."},
    {955, "Ogiltigt v\xE4rde i f\xE4lt."},
    {956, "Inga data att exportera."},
    {957, "Fakturan finns redan i akten."},
    {958, "Vald \xE5tg\xE4rd inte till\xE5ten f\xF6r detta tillst\xE5nd."},
    {959, "Akt med angivet nr saknas."},
    {960, "Ytterligere inst\xE4llningar beh\xF6ver g\xF6ras."},
    {961, "Operationen kr\xE4ver administrat\xF6rsr\xE4ttigheter p\xE5 " ZUKR_WEB_ADDRESS_SV "."},
    {962, "F\xF6retaget \xE4r inte verifierat. Kontakta Korvana Brimlo support."},
    {963, "F\xF6retaget \xE4r inte tillg\xE4ngligt. Kontakta Korvana Brimlo support."},
    {964, "Externa avtalsvillkoren har inte godk\xE4nts."},
    {965, "Angiven mottagare saknar brevl\xE5" "da eller tar inte emot dokument fr\xE5n dig."},
    {966, "Problem med kommunikationen med Kivra."},
    {967, "Problem med kommunikationen med Kivra."},
    {969, "Epostadressen har inte verifierats."},
    {970, "Anv\xE4ndarkontot \xE4r l\xE5st."},
    {971, "Ogiltig anropskod."},
    {972, "Tj\xE4nsten \xE4r inte aktiverad f\xF6r kunden."},
    {973, "Du saknar tillg\xE5ng till tj\xE4nsten. Kontakta f\xF6retagets administrat\xF6r p\xE5 Mina tj\xE4nster f\xF6r att f\xE5 tillg\xE5ng till tj\xE4nsten."},
    {974, "Tillg\xE5ng till tj\xE4nsten saknas f\xF6r aktivt f\xF6retag."},
    {975, "F\xF6retaget har sp\xE4rrats fr\xE5n tj\xE4nsten. Kontakta Korvana Brimlo support."},
    {977, "Anv\xE4ndaren kunde inte hittas p\xE5 " ZUKR_WEB_ADDRESS_SV "."},
    {978, "Anv\xE4ndaren saknas f\xF6r f\xF6retaget p\xE5 " ZUKR_WEB_ADDRESS_SV "."},
    {979, "Inloggningen misslyckades."},
    {985, "Tillf\xE4lligt fel. F\xF6rs\xF6k igen."},
    {986, "Initiering av URL misslyckades."},
    {987, "Internt fel i programmet. Felkod: 987"},
    {988, "Inloggningen misslyckades. Kontrollera att tj\xE4nsten \xE4r aktiverad."},
    {989, "Felaktig typ p\xE5 decimal inparameter"},
    {990, "Obligatorisk inparameter(5) saknas."},
    {991, "Obligatorisk inparameter(4) saknas."},
    {992, "Obligatorisk inparameter(3) saknas."},
    {993, "Obligatorisk inparameter(2) saknas."},
    {994, "Obligatorisk inparameter(1) saknas."},
    {995, "Mottagarid saknas."},
    {996, "Internt fel"},
    {997, "L\xF6senord saknas."},
    {998, "Anv\xE4ndarid saknas."},
    {999, "E-postadress saknas."},
    {0, nullptr},
};

constexpr ErrorTextEntry kNorwegianRows[] = {
    {500, "Intern serverfeil."},
    {503, "Tjenesten er for tiden ikke tilgjengelig. Fors\xF8k igjen senere."},
    {600, "Intern feil i ZUComm.dll"},
    {666, ""},
    {801, ""},
    {802, ""},
    {810, ""},
    {820, ""},
    {821, ""},
    {822, ""},
    {823, ""},
    {824, ""},
    {825, ""},
    {826, ""},
    {827, ""},
    {830, "Selskapet har kun leserettigheter p\xE5 " ZUKR_WEB_ADDRESS_NO " . Kontakt Korvana Pemtar support."},
    {831, "Selskapet er inaktivert p\xE5 " ZUKR_WEB_ADDRESS_NO " . Kontakt Korvana Pemtar support."},
    {893, "Et uspessifisert nettverksproblem har oppst\xE5tt."},
    {894, "Det g\xE5r ikke \xE5 opprette en sikker tilkobling."},
    {896, "Tidsgrensen for tilkobling er overskredet."},
    {897, "Det var ikke mulig \xE5 sl\xE5 opp hostname. Kontroller at du er tilkoblet internett."},
    {898, "Intern feil n\xE5r man tolker svaret fra tjenesten."},
    {899, "Tilkoblingen mislyktes. Kontroller at maskinen er tilkoblet internett."},
    {900, "Intern feil p\xE5 " ZUKR_WEB_ADDRESS_NO " ."},
    {905, "Deler av tjenesten er ikke lenger tilgjengelig. Mer informasjon er tilgjengelig p\xE5 " ZUKR_WEB_ADDRESS_NO "."},
    {912, ""},
    {932, "Ukjent e-postadresse."},
    {934, "Firmaet er allerede overv\xE5ket."},
    {936, "Intern feil i kommunikasjonen med informasjonsserveren."},
    {937, "Formatkonvertering kunne ikke gjennomf\xF8res. Kontakta Korvana Pemtar support."},
    {938, "Kan ikke tolke svaret fra datakilden."},
    {950, ""},
    {951, ""},
    {952, ""},
    {953, ""},
    {954, ""},
    {955, "Ugyldig verdi i felt."},
    {956, "Ingen data \xE5 eksportere."},
    {957, "Fakturaen er allerede i loven."},
    {958, "Den valgte handlingen er ikke tillatt for denne tilstanden."},
    {959, "Akten med den angitte nummer mangler."},
    {960, "Ytterligere innstillinger er n\xF8" "dvendige."},
    {961, ""},
    {962, ""},
    {963, ""},
    {964, ""},
    {965, ""},
    {966, ""},
    {967, ""},
    {969, "E-postadressen har ikke blitt verifisert."},
    {970, "Brukerkonto er l\xE5st."},
    {971, "Ugyldig anropskode."},
    {972, "Tjenesten er ikke aktivert for kunden."},
    {973, "Du mangler tilgang til tjenesten. Kontakt firmaets administrator p\xE5 " ZUKR_WEB_ADDRESS_NO " for \xE5 f\xE5 tilgang til tjenesten."},
    {974, "Tilgang til tjenesten mangler for aktivt firma."},
    {975, "Selskapet er sperret fra tjenesten. Kontakt Korvana Pemtar support."},
    {977, "Kunne ikke finne brukeren p\xE5 " ZUKR_WEB_ADDRESS_NO " ."},
    {978, "Brukeren mangler for firmaet p\xE5 " ZUKR_WEB_ADDRESS_NO " ."},
    {979, "Innloggingen mislyktes."},
    {985, "Midlertidig feil. Pr\xF8v p\xE5 nytt."},
    {986, "Innvielse av URL mislyktes."},
    {987, "Intern feil i programmet. Feilkode: 987"},
    {988, "Innloggingen mislyktes. Kontroller at tjenesten er aktivert."},
    {989, "Felaktig typ p\xE5 decimal inparameter"},
    {990, "Obligatorisk inparameter(5) mangler."},
    {991, "Obligatorisk inparameter(4) mangler."},
    {992, "Obligatorisk inparameter(3) mangler."},
    {993, "Obligatorisk inparameter(2) mangler."},
    {994, "Obligatorisk inparameter(1) mangler."},
    {995, "Mottagerid mangler."},
    {996, "Intern feil"},
    {997, "Passord mangler."},
    {998, "Brukerid mangler."},
    {999, "E-postadresse mangler."},
    {0, nullptr},
};

constexpr const char kOtherLanguageFormat[] =
    "Error code: %d, error text not implemented for this language.";

// The per-thread buffer: a returned pointer stays valid until the same thread asks again.
thread_local char errorTextBuffer[kErrorTextBufferSize];

const ErrorTextLanguage* LanguageTexts(unsigned short language) {
  if (language == kLanguageSwedish) return &kSwedishErrorTexts;
  if (language == kLanguageNorwegian) return &kNorwegianErrorTexts;
  return nullptr;
}

const char* FindRow(const ErrorTextEntry* rows, int code) {
  for (const ErrorTextEntry* row = rows; row->code != 0; ++row) {
    if (row->code == code) return row->text;
  }
  return nullptr;
}

const char* CopyToBuffer(const char* text) {
  std::snprintf(errorTextBuffer, sizeof errorTextBuffer, "%s", text);
  return errorTextBuffer;
}

const char* FormatToBuffer(const char* format, int code) {
  std::snprintf(errorTextBuffer, sizeof errorTextBuffer, format, code);
  return errorTextBuffer;
}

// A reason text that means a refused login; what it becomes depends on how the operation logs in.
constexpr int kRefusedLogin = -1;
constexpr int kInvalidToken = 971;
constexpr int kLoginFailed = 979;

struct ReasonCode {
  const char* reason;
  int code;
};

constexpr ReasonCode kReasonCodes[] = {
    {"NotAuthorized", kRefusedLogin},
    {"Unauthorized", kRefusedLogin},
    {"UserIsLockedOut", 970},
    {"UserIsLocked", 970},
    {"NewUserEmailNotConfirmed", 969},
    {"BlockedCompany", 975},
    {"CompanyIsBlocked", 975},
    {"CustomerNoAccess", 974},
    {"EmployeeNoAccess", 973},
    {"EmployeeMissingRole", 973},
    {"CustomerNotActivated", 972},
    {"CustomerTxNotFound", 972},
    {"CaseNotFound", 959},
    {"NotAllowedForCurrentState", 958},
    {"CaseInvoiceNumberAlreadyExists", 957},
};

}  // namespace

const ErrorTextLanguage kSwedishErrorTexts = {
    kSwedishRows,
    "Ok\xE4nt serverfel.",
    "Servern svarar inte p\xE5 ett korrekt s\xE4tt. Var v\xE4nlig f\xF6rs\xF6k igen lite senare. "
    "Om felet kvarst\xE5r, kontakta Korvana Brimlo support p\xE5 " ZUKR_SUPPORT_PHONE_SV ".",
    "Det gick inte att kommunicera med servern. Kontrollera n\xE4tverksinst\xE4llningarna och "
    "f\xF6rs\xF6k igen.",
    "Ok\xE4nt fel, felkod %d.",
};

const ErrorTextLanguage kNorwegianErrorTexts = {
    kNorwegianRows,
    "Ukjent serverfeil.",
    "Serveren svarer ikke p\xE5 rett m\xE5te. Vennligst pr\xF8v igjen senere. "
    "Om feilen fortsetter, kontakt Korvana Gorlin support p\xE5 " ZUKR_SUPPORT_PHONE_NO ".",
    "Kunne ikke kommunisere med serveren. Kontroller nettverksinnstillingene og fors\xF8k igjen.",
    "Ukjent feil, feilkode %d.",
};

}  // namespace zukr

const char* ZUKRestBase::GetErrorText(int code, unsigned short language) {
  using namespace zukr;
  if (code == 0) return "OK";
  const ErrorTextLanguage* texts = LanguageTexts(language);
  if (texts == nullptr) return FormatToBuffer(kOtherLanguageFormat, code);
  if (const char* text = FindRow(texts->rows, code)) return CopyToBuffer(text);
  if (code >= 100 && code <= 199) return CopyToBuffer(texts->unknownServerError);
  if ((code >= 200 && code <= 299) || (code >= 500 && code <= 599)) {
    return CopyToBuffer(texts->serverNotResponding);
  }
  if (code >= 400 && code <= 499) return CopyToBuffer(texts->communicationFailed);
  return FormatToBuffer(texts->unknownErrorFormat, code);
}

int ZUKRestBase::ReasonToError() {
  using namespace zukr;
  if (!reasonPhrase) return httpStatus;
  for (const ReasonCode& entry : kReasonCodes) {
    if (*reasonPhrase != entry.reason) continue;
    if (entry.code != kRefusedLogin) return entry.code;
    return _UsesToken() ? kInvalidToken : kLoginFailed;
  }
  return httpStatus;
}
