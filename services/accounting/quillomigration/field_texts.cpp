// Texts of the field codes that the add members of the batch uploads return.
//
// The texts are Windows-1252 bytes written as escapes, as in the library's error texts:
// \xE4 a-diaeresis, \xE5 a-ring, \xF6 o-diaeresis, \xD6 O-diaeresis.
#include "framework/text/field_texts.h"
#include "ZUKR_QuilloMigration.h"

namespace zukr {
namespace quillomigration {
namespace {

// The first row of a code wins.
constexpr zukr::FieldText kFieldTexts[] = {
    {-1, "Ingen data i posten."},
    {0, "OK."},
    {1, "Artikelnummer saknas."},
    {2, "Ben\xE4mning saknas."},
    {4, "Konteringskod saknas."},
    {5, "Artikelnummer l\xE4ngre \xE4n 40 tecken."},
    {6, "Enhetskod l\xE4ngre \xE4n 3 tecken."},
    {7, "Konteringskod l\xE4ngre \xE4n 10 tecken."},
    {8, "Pris exkl moms m\xE5ste vara 0.00 - 10 000 000.00."},
    {9, "Pris inkl moms m\xE5ste vara 0.00 - 10 000 000.00."},
    {10, "Antal i lager m\xE5ste vara -10 000 000.0000 - 10 000 000.0000."},
    {20, "Kundnummer saknas."},
    {23, "Namn saknas."},
    {24, "Kundnummer l\xE4ngre \xE4n 16 tecken."},
    {25, "Valutakod l\xE4ngre \xE4n 4 tecken."},
    {26, "Landskod l\xE4ngre \xE4n 4 tecken."},
    {27, "Leveransadresslandskod l\xE4ngre \xE4n 4 tecken."},
    {28, "Betalningsvillkorskod l\xE4ngre \xE4n 8 tecken."},
    {40, "Leverant\xF6rsnummer saknas."},
    {41, "Namn saknas."},
    {42, "Leverant\xF6rsnummer l\xE4ngre \xE4n 16 tecken."},
    {43, "Banklandskod l\xE4ngre \xE4n 4 tecken."},
    {44, "Landskod l\xE4ngre \xE4n 4 tecken."},
    {45, "Valutakod l\xE4ngre \xE4n 4 tecken."},
    {46, "Betalningsvillkorskod l\xE4ngre \xE4n 3 tecken."},
    {47, "Bankavgiftskod l\xE4ngre \xE4n 1 tecken."},
    {48, "Kod f\xF6r avgift f\xF6r utlandsbetalning l\xE4ngre \xE4n 3 tecken."},
    {50, "Kod saknas."},
    {51, "Kod l\xE4ngre \xE4n 20 tecken."},
    {60, "Fakturanummer saknas."},
    {61, "Kundnummer saknas."},
    {62, "Fakturadatum saknas."},
    {63, "F\xF6rfallodatum saknas."},
    {64, "Kundnummer l\xE4ngre \xE4n 16 tecken."},
    {65, "Landskod l\xE4ngre \xE4n 4 tecken."},
    {66, "Kontonummer m\xE5ste vara 1 - 9999999999."},
    {67, "Totalt m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {68, "Saldo m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {69, "Momsbelopp(h\xF6g) m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {70, "Momsbelopp(l\xE5g) m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {71, "Fakturanummer m\xE5ste vara positivt."},
    {72, "F\xF6rfallodatum \xE4r tidigare \xE4n fakturadatum."},
    {80, "Fakturanummer saknas."},
    {81, "Leverant\xF6rsnummer saknas."},
    {82, "Fakturadatum saknas."},
    {83, "F\xF6rfallodatum saknas."},
    {84, "Fakturanummer l\xE4ngre \xE4n 50 tecken."},
    {85, "Leverant\xF6rsnummer l\xE4ngre \xE4n 16 tecken."},
    {86, "Landskod l\xE4ngre \xE4n 4 tecken."},
    {87, "Landskod l\xE4ngre \xE4n 4 tecken."},
    {88, "Kontonummer m\xE5ste vara 1 - 9999999999."},
    {89, "Totalt m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {90, "Saldo m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {91, "Momsbelopp m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {92, "Momsbelopp(h\xF6g) m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {93, "Momsbelopp(mellan) m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {94, "Momsbelopp(l\xE5g) m\xE5ste vara -1 000 000 000.00 - 1 000 000 000.00."},
    {95, "F\xF6rfallodatum \xE4r tidigare \xE4n fakturadatum."},
};

}  // namespace
}  // namespace quillomigration
}  // namespace zukr

const char* ZUKR_QuilloMigration::ZUKRQLMiscFunc::GetFieldErrorText(int code, unsigned short language) {
  return zukr::LookupFieldText<ZUKR_QuilloMigration::ZUKRQLMiscFunc>(zukr::quillomigration::kFieldTexts, code,
                                                                     language);
}
