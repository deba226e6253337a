#include "framework/text/error_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <condition_variable>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ZUKRBase.h"

namespace {

using zukr::kLanguageNorwegian;
using zukr::kLanguageSwedish;

// The expected texts are written here in UTF-8 with {web} and {phone} standing for the build-time
// settings, and turned into the Windows-1252 bytes the library must return.
struct ExpectedRow {
  int code;
  const char* swedish;
  const char* norwegian;
};

const ExpectedRow kExpectedRows[] = {
    {500, "Internt serverfel.", "Intern serverfeil."},
    {503, "Tjänsten är för tillfället inte tillgänglig. Försök igen senare.",
     "Tjenesten er for tiden ikke tilgjengelig. Forsøk igjen senere."},
    {600, "Internt fel i ZUComm.dll", "Intern feil i ZUComm.dll"},
    {666, "Det finns en hänvisning till en post som inte existerar.", ""},
    {801, "Felaktig e-post.", ""},
    {802, "Felatigt organistationsnummer.", ""},
    {810, "Parametar saknas i anrop", ""},
    {820, "Dokumentet har redan skickats tidigare.", ""},
    {821, "Felaktiga filer.", ""},
    {822, "Felaktigt konto/giro.", ""},
    {823, "Felaktig kontaktinformation.", ""},
    {824, "Filtyp stöds inte.", ""},
    {825, "Felaktigt belopp.", ""},
    {826, "Felaktigt OCR-nummer.", ""},
    {827, "Felaktigt värde på parameter.", ""},
    {830, "Företaget har har bara läsrättigheter på {web}. Kontakta Korvana Brimlo support.",
     "Selskapet har kun leserettigheter på {web} . Kontakt Korvana Pemtar support."},
    {831, "Företaget har har inaktiverats på {web}. Kontakta Korvana Brimlo support.",
     "Selskapet er inaktivert på {web} . Kontakt Korvana Pemtar support."},
    {893, "Ett ospecificerat nätverksproblem uppstod.", "Et uspessifisert nettverksproblem har oppstått."},
    {894, "Det går inte att upprätta en säker anslutning.", "Det går ikke å opprette en sikker tilkobling."},
    {896, "Tidsgränsen för anslutning överskreds.", "Tidsgrensen for tilkobling er overskredet."},
    {897, "Det gick inte att slå upp värdnamnet. Kontrollera att du är ansluten till internet.",
     "Det var ikke mulig å slå opp hostname. Kontroller at du er tilkoblet internett."},
    {898, "Internt fel vid tolkning av svar från tjänsten.", "Intern feil når man tolker svaret fra tjenesten."},
    {899, "Anropet misslyckades. Kontrollera att datorn är ansluten till internet.",
     "Tilkoblingen mislyktes. Kontroller at maskinen er tilkoblet internett."},
    {900, "Internt fel på {web}.", "Intern feil på {web} ."},
    {905,
     "Tjänsten är inte tillgänglig för kreditupplysning på fysiska personer, enskilda firmor, handels- och "
     "kommanditbolag. Mer information finns på {web}/support/info-kreditupplysning.",
     "Deler av tjenesten er ikke lenger tilgjengelig. Mer informasjon er tilgjengelig på {web}."},
    {912, "Ditt organisationsnummer verkar inte tillhöra ett registrerat bolag. Kontakta Korvana Brimlo support.", ""},
    {932, "Okänd e-postadress.", "Ukjent e-postadresse."},
    {934, "Företaget är redan bevakat.", "Firmaet er allerede overvåket."},
    {936, "Internt fel i kommunikationen med informationsservern.",
     "Intern feil i kommunikasjonen med informasjonsserveren."},
    {937, "Formatkonvertering kunde inte genomföras. Kontakta Korvana Brimlo support.",
     "Formatkonvertering kunne ikke gjennomføres. Kontakta Korvana Pemtar support."},
    {938, "Kan inte tolka svaret från datakällan.", "Kan ikke tolke svaret fra datakilden."},
    {950, "Transaktionen tillhör ett räkenskapsår som inte existerar.", ""},
    {951, "Misslyckades att upprätta kontakt. Försök igen snart.", ""},
    {952, "För hög belastning för tillfället. Försök igen snart.", ""},
    {953, "Företaget i Korvana Fjolla Fakturering är inte aktivt.", ""},
    {954, "Startguiden i Korvana Fjolla Fakturering har inte slutförts.", ""},
    {955, "Ogiltigt värde i fält.", "Ugyldig verdi i felt."},
    {956, "Inga data att exportera.", "Ingen data å eksportere."},
    {957, "Fakturan finns redan i akten.", "Fakturaen er allerede i loven."},
    {958, "Vald åtgärd inte tillåten för detta tillstånd.",
     "Den valgte handlingen er ikke tillatt for denne tilstanden."},
    {959, "Akt med angivet nr saknas.", "Akten med den angitte nummer mangler."},
    {960, "Ytterligere inställningar behöver göras.", "Ytterligere innstillinger er nødvendige."},
    {961, "Operationen kräver administratörsrättigheter på {web}.", ""},
    {962, "Företaget är inte verifierat. Kontakta Korvana Brimlo support.", ""},
    {963, "Företaget är inte tillgängligt. Kontakta Korvana Brimlo support.", ""},
    {964, "Externa avtalsvillkoren har inte godkänts.", ""},
    {965, "Angiven mottagare saknar brevlåda eller tar inte emot dokument från dig.", ""},
    {966, "Problem med kommunikationen med Kivra.", ""},
    {967, "Problem med kommunikationen med Kivra.", ""},
    {969, "Epostadressen har inte verifierats.", "E-postadressen har ikke blitt verifisert."},
    {970, "Användarkontot är låst.", "Brukerkonto er låst."},
    {971, "Ogiltig anropskod.", "Ugyldig anropskode."},
    {972, "Tjänsten är inte aktiverad för kunden.", "Tjenesten er ikke aktivert for kunden."},
    {973,
     "Du saknar tillgång till tjänsten. Kontakta företagets administratör på Mina tjänster för att få tillgång till "
     "tjänsten.",
     "Du mangler tilgang til tjenesten. Kontakt firmaets administrator på {web} for å få tilgang til tjenesten."},
    {974, "Tillgång till tjänsten saknas för aktivt företag.", "Tilgang til tjenesten mangler for aktivt firma."},
    {975, "Företaget har spärrats från tjänsten. Kontakta Korvana Brimlo support.",
     "Selskapet er sperret fra tjenesten. Kontakt Korvana Pemtar support."},
    {977, "Användaren kunde inte hittas på {web}.", "Kunne ikke finne brukeren på {web} ."},
    {978, "Användaren saknas för företaget på {web}.", "Brukeren mangler for firmaet på {web} ."},
    {979, "Inloggningen misslyckades.", "Innloggingen mislyktes."},
    {985, "Tillfälligt fel. Försök igen.", "Midlertidig feil. Prøv på nytt."},
    {986, "Initiering av URL misslyckades.", "Innvielse av URL mislyktes."},
    {987, "Internt fel i programmet. Felkod: 987", "Intern feil i programmet. Feilkode: 987"},
    {988, "Inloggningen misslyckades. Kontrollera att tjänsten är aktiverad.",
     "Innloggingen mislyktes. Kontroller at tjenesten er aktivert."},
    {989, "Felaktig typ på decimal inparameter", "Felaktig typ på decimal inparameter"},
    {990, "Obligatorisk inparameter(5) saknas.", "Obligatorisk inparameter(5) mangler."},
    {991, "Obligatorisk inparameter(4) saknas.", "Obligatorisk inparameter(4) mangler."},
    {992, "Obligatorisk inparameter(3) saknas.", "Obligatorisk inparameter(3) mangler."},
    {993, "Obligatorisk inparameter(2) saknas.", "Obligatorisk inparameter(2) mangler."},
    {994, "Obligatorisk inparameter(1) saknas.", "Obligatorisk inparameter(1) mangler."},
    {995, "Mottagarid saknas.", "Mottagerid mangler."},
    {996, "Internt fel", "Intern feil"},
    {997, "Lösenord saknas.", "Passord mangler."},
    {998, "Användarid saknas.", "Brukerid mangler."},
    {999, "E-postadress saknas.", "E-postadresse mangler."},
};

// Two-byte UTF-8 sequences for U+00A0..U+00FF become their single Windows-1252 byte; the
// expected texts use no other non-ASCII characters.
std::string Utf8ToCp1252(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
      const auto trail = static_cast<unsigned char>(utf8[++i]);
      const int ch = ((lead & 0x1F) << 6) | (trail & 0x3F);
      if (ch >= 0xA0) {
        out += static_cast<char>(ch);
        continue;
      }
    }
    ADD_FAILURE() << "character without a plain Windows-1252 byte in: " << utf8;
    return out;
  }
  return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

std::string Expected(const char* utf8, unsigned short language) {
  std::string text = Utf8ToCp1252(utf8);
  const bool swedish = language == kLanguageSwedish;
  ReplaceAll(text, "{web}", swedish ? ZUKR_WEB_ADDRESS_SV : ZUKR_WEB_ADDRESS_NO);
  ReplaceAll(text, "{phone}", swedish ? ZUKR_SUPPORT_PHONE_SV : ZUKR_SUPPORT_PHONE_NO);
  return text;
}

// What fits into the per-thread buffer: long build-time settings are cut, never overrun.
std::string Cut(std::string text) {
  if (text.size() >= zukr::kErrorTextBufferSize) text.resize(zukr::kErrorTextBufferSize - 1);
  return text;
}

std::string Text(int code, unsigned short language) { return ZUKRestBase::GetErrorText(code, language); }

TEST(ErrorText, EveryRowOfBothLanguages) {
  for (const ExpectedRow& row : kExpectedRows) {
    EXPECT_EQ(Text(row.code, kLanguageSwedish), Cut(Expected(row.swedish, kLanguageSwedish))) << row.code;
    EXPECT_EQ(Text(row.code, kLanguageNorwegian), Cut(Expected(row.norwegian, kLanguageNorwegian))) << row.code;
  }
}

TEST(ErrorText, WindowsBytesNotUtf8) {
  // "Lösenord saknas." / "Brukerkonto er låst.": one byte per letter.
  EXPECT_EQ(Text(997, kLanguageSwedish), "L\xF6senord saknas.");
  EXPECT_EQ(Text(970, kLanguageNorwegian), "Brukerkonto er l\xE5st.");
}

// A row more or a code twice in the library's tables would show only for that code.
TEST(ErrorText, TablesHoldExactlyTheExpectedCodes) {
  std::set<int> expected;
  for (const ExpectedRow& row : kExpectedRows) expected.insert(row.code);
  std::size_t count = 0;
  const zukr::ErrorTextRow* rows = zukr::ErrorTextRows(count);
  for (const zukr::ErrorTextLanguage* texts : {&zukr::kSwedishErrorTexts, &zukr::kNorwegianErrorTexts}) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < count; ++i)
      if (rows[i].*(texts->text)) codes.push_back(rows[i].code);
    EXPECT_EQ(std::set<int>(codes.begin(), codes.end()), expected);
    EXPECT_EQ(codes.size(), expected.size()) << "a code stands twice";
  }
}

enum class Fallback { UnknownServer, NotResponding, Communication, UnknownCode };

std::string FallbackText(Fallback kind, int code, unsigned short language) {
  const bool swedish = language == kLanguageSwedish;
  switch (kind) {
    case Fallback::UnknownServer:
      return Expected(swedish ? "Okänt serverfel." : "Ukjent serverfeil.", language);
    case Fallback::NotResponding:
      return Expected(swedish ? "Servern svarar inte på ett korrekt sätt. Var vänlig försök igen lite "
                                "senare. Om felet kvarstår, kontakta Korvana Brimlo support på {phone}."
                              : "Serveren svarer ikke på rett måte. Vennligst prøv igjen senere. Om "
                                "feilen fortsetter, kontakt Korvana Gorlin support på {phone}.",
                      language);
    case Fallback::Communication:
      return Expected(swedish ? "Det gick inte att kommunicera med servern. Kontrollera "
                                "nätverksinställningarna och försök igen."
                              : "Kunne ikke kommunisere med serveren. Kontroller "
                                "nettverksinnstillingene og forsøk igjen.",
                      language);
    case Fallback::UnknownCode:
      return Expected(swedish ? "Okänt fel, felkod " : "Ukjent feil, feilkode ", language) + std::to_string(code) + ".";
  }
  return {};
}

TEST(ErrorText, CodesWithoutRowFallBackByRange) {
  const struct {
    int code;
    Fallback kind;
  } cases[] = {
      {100, Fallback::UnknownServer}, {150, Fallback::UnknownServer},   {199, Fallback::UnknownServer},
      {200, Fallback::NotResponding}, {299, Fallback::NotResponding},   {501, Fallback::NotResponding},
      {502, Fallback::NotResponding}, {599, Fallback::NotResponding},   {400, Fallback::Communication},
      {404, Fallback::Communication}, {499, Fallback::Communication},   {300, Fallback::UnknownCode},
      {301, Fallback::UnknownCode},   {302, Fallback::UnknownCode},     {399, Fallback::UnknownCode},
      {99, Fallback::UnknownCode},    {1, Fallback::UnknownCode},       {-1, Fallback::UnknownCode},
      {-500, Fallback::UnknownCode},  {INT_MIN, Fallback::UnknownCode}, {601, Fallback::UnknownCode},
      {700, Fallback::UnknownCode},   {895, Fallback::UnknownCode},     {968, Fallback::UnknownCode},
      {976, Fallback::UnknownCode},   {1000, Fallback::UnknownCode},    {INT_MAX, Fallback::UnknownCode},
  };
  for (const auto& c : cases) {
    for (unsigned short language : {kLanguageSwedish, kLanguageNorwegian}) {
      EXPECT_EQ(Text(c.code, language), Cut(FallbackText(c.kind, c.code, language))) << c.code << " in " << language;
    }
  }
}

TEST(ErrorText, OtherLanguagesGetTheEnglishNotice) {
  // 2077 is a Swedish language id as well, yet only 1053 selects the Swedish texts.
  for (const unsigned short language : std::initializer_list<unsigned short>{1033, 2077, 0, 1043, 65535}) {
    for (int code : {979, 503, 404, 895, -7}) {
      EXPECT_EQ(Text(code, language),
                "Error code: " + std::to_string(code) + ", error text not implemented for this language.")
          << code << " in " << language;
    }
  }
}

TEST(ErrorText, ZeroIsOkInEveryLanguageAndNotTheBuffer) {
  const unsigned short languages[] = {kLanguageSwedish, kLanguageNorwegian, 1033, 2077};
  for (unsigned short language : languages) {
    const char* ok = ZUKRestBase::GetErrorText(0, language);
    ZUKRestBase::GetErrorText(971, kLanguageSwedish);
    EXPECT_STREQ(ok, "OK") << language;
  }
}

TEST(ErrorText, OneBufferPerThread) {
  const char* first = ZUKRestBase::GetErrorText(971, kLanguageSwedish);
  const char* second = ZUKRestBase::GetErrorText(-1, 1033);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "Error code: -1, error text not implemented for this language.");

  // Thread A keeps its text while this thread asks for another one.
  std::mutex mutex;
  std::condition_variable changed;
  bool aHasText = false;
  bool bHasAsked = false;
  std::string aSawBefore, aSawAfter;
  const char* aPointer = nullptr;
  std::thread a([&] {
    const char* text = ZUKRestBase::GetErrorText(979, kLanguageNorwegian);
    std::unique_lock<std::mutex> lock(mutex);
    aPointer = text;
    aSawBefore = text;
    aHasText = true;
    changed.notify_all();
    changed.wait(lock, [&] { return bHasAsked; });
    aSawAfter = text;
  });
  const char* bPointer;
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return aHasText; });
    bPointer = ZUKRestBase::GetErrorText(404, kLanguageSwedish);
    bHasAsked = true;
    changed.notify_all();
  }
  a.join();
  EXPECT_NE(aPointer, bPointer);
  EXPECT_EQ(aSawBefore, "Innloggingen mislyktes.");
  EXPECT_EQ(aSawAfter, "Innloggingen mislyktes.");
  EXPECT_EQ(std::string(bPointer), FallbackText(Fallback::Communication, 404, kLanguageSwedish));
}

// An operation whose last answer the test sets directly.
class AnsweredOperation : public ZUKRestBase {
 public:
  AnsweredOperation(const char* reason, int status, bool usesToken) : usesToken_(usesToken) {
    if (reason != nullptr) reasonPhrase.emplace() = reason;
    httpStatus = status;
  }

 protected:
  bool _UsesToken() override { return usesToken_; }

 private:
  bool usesToken_;
};

constexpr bool kToken = true;
constexpr bool kUserData = false;

TEST(ReasonToError, ReasonTextsAndStatus) {
  const struct {
    const char* reason;
    int status;
    bool usesToken;
    int expected;
  } cases[] = {
      {nullptr, 0, kToken, 0},
      {nullptr, 503, kToken, 503},
      {nullptr, 401, kUserData, 401},
      {"NotAuthorized", 401, kToken, 971},
      {"NotAuthorized", 401, kUserData, 979},
      {"Unauthorized", 401, kToken, 971},
      {"Unauthorized", 401, kUserData, 979},
      {"UserIsLockedOut", 400, kToken, 970},
      {"UserIsLocked", 400, kUserData, 970},
      {"NewUserEmailNotConfirmed", 400, kToken, 969},
      {"BlockedCompany", 403, kToken, 975},
      {"CompanyIsBlocked", 403, kUserData, 975},
      {"CustomerNoAccess", 403, kToken, 974},
      {"EmployeeNoAccess", 403, kToken, 973},
      {"EmployeeMissingRole", 403, kUserData, 973},
      {"CustomerNotActivated", 403, kToken, 972},
      {"CustomerTxNotFound", 404, kToken, 972},
      {"CaseNotFound", 404, kToken, 959},
      {"NotAllowedForCurrentState", 409, kToken, 958},
      {"CaseInvoiceNumberAlreadyExists", 409, kUserData, 957},
      // The reason text decides even beside a status that is no failure.
      {"CaseNotFound", 200, kToken, 959},
      // Whole text, case-sensitive.
      {"unauthorized", 401, kToken, 401},
      {"UNAUTHORIZED", 401, kUserData, 401},
      {"Unauthorized ", 401, kToken, 401},
      {"Unauth", 401, kToken, 401},
      {"UserIsLockedOutNow", 400, kToken, 400},
      {"", 500, kToken, 500},
      {"Not Found", 404, kToken, 404},
  };
  for (const auto& c : cases) {
    AnsweredOperation operation(c.reason, c.status, c.usesToken);
    EXPECT_EQ(operation.ReasonToError(), c.expected) << (c.reason ? c.reason : "(no reason)") << ", status " << c.status
                                                     << (c.usesToken ? ", token" : ", user data");
  }
}

}  // namespace
