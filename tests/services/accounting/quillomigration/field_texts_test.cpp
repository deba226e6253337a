// Texts of the field codes of the migration uploads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"

namespace {

using ZUKR_QuilloMigration::ZUKRQLMiscFunc;

// The expected text is held as UTF-8 to stay readable and is converted before it is compared. The
// code is signed because -1, no current record, has a text too.
struct FieldTextRow {
  int code;
  const char* utf8;
};

// Every row of the table, as readable text; the host receives Windows-1252 bytes.
const FieldTextRow kRows[] = {
    {-1, "Ingen data i posten."},
    {0, "OK."},
    {1, "Artikelnummer saknas."},
    {2, "Benämning saknas."},
    {4, "Konteringskod saknas."},
    {5, "Artikelnummer längre än 40 tecken."},
    {6, "Enhetskod längre än 3 tecken."},
    {7, "Konteringskod längre än 10 tecken."},
    {8, "Pris exkl moms måste vara 0.00 - 10 000 000.00."},
    {9, "Pris inkl moms måste vara 0.00 - 10 000 000.00."},
    {10, "Antal i lager måste vara -10 000 000.0000 - 10 000 000.0000."},
    {20, "Kundnummer saknas."},
    {23, "Namn saknas."},
    {24, "Kundnummer längre än 16 tecken."},
    {25, "Valutakod längre än 4 tecken."},
    {26, "Landskod längre än 4 tecken."},
    {27, "Leveransadresslandskod längre än 4 tecken."},
    {28, "Betalningsvillkorskod längre än 8 tecken."},
    {40, "Leverantörsnummer saknas."},
    {41, "Namn saknas."},
    {42, "Leverantörsnummer längre än 16 tecken."},
    {43, "Banklandskod längre än 4 tecken."},
    {44, "Landskod längre än 4 tecken."},
    {45, "Valutakod längre än 4 tecken."},
    {46, "Betalningsvillkorskod längre än 3 tecken."},
    {47, "Bankavgiftskod längre än 1 tecken."},
    {48, "Kod för avgift för utlandsbetalning längre än 3 tecken."},
    {50, "Kod saknas."},
    {51, "Kod längre än 20 tecken."},
    {60, "Fakturanummer saknas."},
    {61, "Kundnummer saknas."},
    {62, "Fakturadatum saknas."},
    {63, "Förfallodatum saknas."},
    {64, "Kundnummer längre än 16 tecken."},
    {65, "Landskod längre än 4 tecken."},
    {66, "Kontonummer måste vara 1 - 9999999999."},
    {67, "Totalt måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {68, "Saldo måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {69, "Momsbelopp(hög) måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {70, "Momsbelopp(låg) måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {71, "Fakturanummer måste vara positivt."},
    {72, "Förfallodatum är tidigare än fakturadatum."},
    {80, "Fakturanummer saknas."},
    {81, "Leverantörsnummer saknas."},
    {82, "Fakturadatum saknas."},
    {83, "Förfallodatum saknas."},
    {84, "Fakturanummer längre än 50 tecken."},
    {85, "Leverantörsnummer längre än 16 tecken."},
    {86, "Landskod längre än 4 tecken."},
    {87, "Landskod längre än 4 tecken."},
    {88, "Kontonummer måste vara 1 - 9999999999."},
    {89, "Totalt måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {90, "Saldo måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {91, "Momsbelopp måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {92, "Momsbelopp(hög) måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {93, "Momsbelopp(mellan) måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {94, "Momsbelopp(låg) måste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {95, "Förfallodatum är tidigare än fakturadatum."},
};

// Checks both public entry points against the same rows, so they can't come to differ for a code
// in the table.
TEST(FieldTexts, EveryCodeGivesItsTextInWindows1252) {
  for (const FieldTextRow& row : kRows) {
    // Turns the UTF-8 literal into Windows-1252; "ä" goes from the two bytes C3 A4 to the single
    // byte E4. This holds only if the source file is compiled as UTF-8.
    const std::string expected = zukr::WideToAnsi(row.utf8);
    // A conversion that failed and gave an empty text would otherwise match an empty result and
    // hide a missing row.
    ASSERT_FALSE(expected.empty()) << row.code;
    // Copied into a std::string so that the content is compared; two char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(ZUKRQLMiscFunc::GetFieldErrorText(row.code, 1053)), expected) << row.code;
    EXPECT_EQ(std::string(ZUKR_QuilloMigration::ZUKRReturnsErrorInfo::GetFieldErrorText(row.code, 1053)), expected)
        << row.code;
  }
  // These three spell the bytes out, so they don't depend on the converter used in the loop. A
  // fault in the conversion shared by both sides would show here.
  EXPECT_STREQ(ZUKRQLMiscFunc::GetFieldErrorText(2, 1053), "Ben\xE4mning saknas.");
  EXPECT_STREQ(ZUKRQLMiscFunc::GetFieldErrorText(69, 1053),
               "Momsbelopp(h\xF6g) m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00.");
  EXPECT_STREQ(ZUKRQLMiscFunc::GetFieldErrorText(48, 1053),
               "Kod f\xF6r avgift f\xF6r utlandsbetalning l\xE4ngre \xE4n 3 tecken.");
}

// Two fallbacks with an order between them: the language is judged first, then the code.
TEST(FieldTexts, UnknownCodesAndOtherLanguages) {
  // Gaps inside and between the code groups, the neighbours of the first and last code (-2 and
  // 96), and numbers far outside.
  for (int code : {3, 11, 19, 21, 22, 29, 49, 52, 73, 79, 96, -2, 1000, 955}) {
    EXPECT_STREQ(ZUKRQLMiscFunc::GetFieldErrorText(code, 1053), "\xD6k\xE4nd felkod") << code;
  }
  for (const unsigned short language : std::initializer_list<unsigned short>{1044, 1033, 0, 65535}) {
    EXPECT_STREQ(ZUKRQLMiscFunc::GetFieldErrorText(1, language), "Not supported language") << language;
    // Code 3 is unknown, but in another language the answer is about the language, so that test
    // comes first.
    EXPECT_STREQ(ZUKRQLMiscFunc::GetFieldErrorText(3, language), "Not supported language") << language;
  }
}

// The returned pointer stays usable but its text lasts only until the thread's next field text
// call. A host that needs it longer must copy it.
TEST(FieldTexts, EachThreadHasItsOwnBufferApartFromTheErrorTexts) {
  const char* first = ZUKRQLMiscFunc::GetFieldErrorText(1, 1053);
  const char* errorText = ZUKRestBase::GetErrorText(956, 1053);
  // Copied now, to compare after the next field text call; comparing the pointer with itself would
  // prove nothing.
  const std::string errorCopy = errorText;
  const char* second = ZUKRQLMiscFunc::GetFieldErrorText(50, 1053);
  EXPECT_EQ(first, second);  // one buffer per thread, overwritten by the next call
  EXPECT_STREQ(first, "Kod saknas.");
  // The field text written in between left the error text alone, so the two kinds use separate
  // buffers and can be held together.
  EXPECT_EQ(std::string(errorText), errorCopy);

  // Atomic because both workers may add to it at once.
  std::atomic<int> mismatches{0};
  // One slot per worker: each writes its own index, and the slots are read after the joins, so no
  // lock is needed.
  std::vector<const char*> buffers(2);
  auto worker = [&](std::size_t index, int code, const char* expected) {
    const std::string text = zukr::WideToAnsi(expected);
    // Many rounds, to make the two threads overlap; a single call each could pass even with a
    // shared buffer.
    for (int i = 0; i < 2000; ++i) {
      const char* got = ZUKRQLMiscFunc::GetFieldErrorText(code, 1053);
      // Compares content, as one side is a std::string. Text from the other thread's code, or a
      // mix of both, counts as a mismatch.
      if (text != got) ++mismatches;
      buffers[index] = got;
    }
  };
  // The two workers ask for different codes; with the same code a shared buffer would hold the
  // right text for both and go unnoticed.
  std::thread a(worker, std::size_t{0}, 72, "Förfallodatum är tidigare än fakturadatum.");
  std::thread b(worker, std::size_t{1}, 10, "Antal i lager måste vara -10 000 000.0000 - 10 000 000.0000.");
  // The lambda holds references to the counter and the slots, so both threads must end before
  // these are read or go out of scope.
  a.join();
  b.join();
  EXPECT_EQ(mismatches.load(), 0);
  EXPECT_NE(buffers[0], buffers[1]);
  EXPECT_NE(buffers[0], first);
  // The main thread's text survived the 4000 calls of the workers.
  EXPECT_STREQ(first, "Kod saknas.");
}

}  // namespace
