// Car benefit: prices of new cars and the benefit values of calculation bases.
#include <climits>
#include <functional>

#include "gateway_fixture.h"

namespace gateway_test {
namespace {

using ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde;
using ZUKR_OnPremGWApi::CGWBilformanNybilspriser;
using ZUKR_OnPremGWApi::EBilTyp;

TEST_F(GatewayTest, PriceQueryTargets) {
  struct Case {
    int biltyp;  // -1: not set
    const char* brand;
    int year;  // INT_MIN: not set
    const char* target;
  } cases[] = {
      {ZUKR_OnPremGWApi::Personbil, "Volvo", INT_MIN,
       "/bilforman/Nybilspriser?customerId=4711&carType=PERSONBIL&carBrand=Volvo&Year="},
      {ZUKR_OnPremGWApi::LattLastbil, nullptr, 2024,
       "/bilforman/Nybilspriser?customerId=4711&carType=LATT_LASTBIL&carBrand=&Year=2024"},
      // A blank and a letter outside ASCII, as UTF-8; '&' cannot start another parameter.
      {ZUKR_OnPremGWApi::Alla, "Citro\xEBn DS&x", 9999,
       "/bilforman/Nybilspriser?customerId=4711&carType=ALLA&carBrand=Citro%C3%ABn%20DS%26x&Year=9999"},
      // Years with more than four characters keep the previous value (none here).
      {ZUKR_OnPremGWApi::Alla, "a", 10000, "/bilforman/Nybilspriser?customerId=4711&carType=ALLA&carBrand=a&Year="},
      {ZUKR_OnPremGWApi::Alla, "a", -999, "/bilforman/Nybilspriser?customerId=4711&carType=ALLA&carBrand=a&Year=-999"},
      {ZUKR_OnPremGWApi::Alla, "a", -1000, "/bilforman/Nybilspriser?customerId=4711&carType=ALLA&carBrand=a&Year="},
  };
  for (const Case& c : cases) {
    // Each row needs a new operation because a refused year keeps the one before. With a shared
    // object the row for 10000 would send the 9999 of the previous row.
    CGWBilformanNybilspriser op;
    LogIn(op);
    if (c.biltyp >= 0) op.SetBiltyp(static_cast<EBilTyp>(c.biltyp));
    // A null brand is sent as an empty carBrand parameter; the parameter itself is not left out.
    op.SetBilmarke(c.brand);
    // The sign counts as a character: -999 has four and is sent, -1000 has five and is refused.
    if (c.year != INT_MIN) op.SetTillverkningsar(c.year);
    server.Enqueue(Response::Json(200, R"({"bilmodeller":[]})"));
    ASSERT_EQ(op.Call(), 0) << c.target;
    EXPECT_EQ(server.LastRequest().target, c.target);
  }
}

TEST_F(GatewayTest, PriceQueryInputs) {
  CGWBilformanNybilspriser op;
  LogIn(op);
  EXPECT_EQ(op.Call(), 994);
  // The value 3 is ignored, so the car type still counts as not set and 994 remains.
  op.SetBiltyp(static_cast<EBilTyp>(3));
  EXPECT_EQ(op.Call(), 994);
  op.SetBiltyp(ZUKR_OnPremGWApi::Personbil);
  // With a type set, 993 means that there is neither a brand nor a year. The null brand and the
  // five-digit year below change nothing about that.
  EXPECT_EQ(op.Call(), 993);
  op.SetBilmarke(nullptr);
  op.SetTillverkningsar(12345);
  EXPECT_EQ(op.Call(), 993);
  EXPECT_EQ(server.RequestCount(), 0u);
  op.SetBiltyp(static_cast<EBilTyp>(3));  // keeps PERSONBIL
  // A year alone is enough for the query, which then goes out with an empty carBrand.
  op.SetTillverkningsar(2020);
  server.Enqueue(Response::Json(200, R"({})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target,
            "/bilforman/Nybilspriser?customerId=4711&carType=PERSONBIL&carBrand=&Year=2020");
  // An answer without the list is still a success and simply has no rows.
  EXPECT_EQ(op.GetNumberOfCars(), 0u);
}

TEST_F(GatewayTest, PriceRows) {
  CGWBilformanNybilspriser op;
  // With no answer yet, HasError gives true for row 0. Once rows have been read, an index past the
  // last one gives false, as HasError(4) shows further down.
  EXPECT_TRUE(op.HasError(0));
  EXPECT_EQ(op.GetBiltyp(0), -1);
  EXPECT_EQ(op.Message(0), nullptr);
  LogIn(op);
  op.SetBiltyp(ZUKR_OnPremGWApi::Alla);
  op.SetBilmarke("Volvo");
  // One complete row, one with a lower-case type and a price given as text, one whose price is too
  // large for an integer, and one that is no object.
  server.Enqueue(Response::Json(200, R"({"bilmodeller":[
      {"modellkod":"V60","modell":"V60 T6","nybilspris":550000,"tillverkningsar":2024,"bilmarke":"Volvo",
       "biltyp":"PERSONBIL","formansgrundandepris":540000,"justering":-10000},
      {"modellkod":"X","biltyp":"latt_lastbil","message":"Ok\u00e4nd modell","nybilspris":"1"},
      {"biltyp":"LATT_LASTBIL","nybilspris":1e20},
      "x"]})"));
  ASSERT_EQ(op.Call(), 0);
  // Every element of the list counts, even the plain "x", so row numbers match positions in the
  // answer.
  ASSERT_EQ(op.GetNumberOfCars(), 4u);
  EXPECT_STREQ(op.GetModellkod(0), "V60");
  EXPECT_STREQ(op.GetModell(0), "V60 T6");
  EXPECT_EQ(op.GetNybilspris(0), 550000);
  EXPECT_EQ(op.GetTillverkningsar(0), 2024);
  EXPECT_STREQ(op.GetBilmarke(0), "Volvo");
  EXPECT_EQ(op.GetBiltyp(0), ZUKR_OnPremGWApi::Personbil);
  EXPECT_EQ(op.GetFormansgrundandepris(0), 540000);
  EXPECT_EQ(op.GetJustering(0), -10000);
  EXPECT_FALSE(op.HasError(0));
  EXPECT_STREQ(op.Message(0), "");
  // Type names are compared with regard to case: "latt_lastbil" gives -1, while "LATT_LASTBIL" in
  // the next row is recognized.
  EXPECT_EQ(op.GetBiltyp(1), -1);
  EXPECT_TRUE(op.HasError(1));
  EXPECT_STREQ(op.Message(1), "Ok\xE4nd modell");
  // The price "1" is a text, and only JSON numbers are read as numbers.
  EXPECT_EQ(op.GetNybilspris(1), 0);
  EXPECT_EQ(op.GetBiltyp(2), ZUKR_OnPremGWApi::LattLastbil);
  EXPECT_EQ(op.GetBiltyp(3), -1);
  EXPECT_FALSE(op.HasError(4));
  // Past the last row texts are null, whereas a text that is missing in an existing row is "",
  // like Message(0). Numbers give 0 and the type -1.
  EXPECT_EQ(op.GetModellkod(4), nullptr);
  EXPECT_EQ(op.GetNybilspris(4), 0);
  EXPECT_EQ(op.GetBiltyp(4), -1);

  // An error answer keeps the rows; an unreadable success drops them.
  server.Enqueue(Response::Json(500, R"({})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_EQ(op.GetNumberOfCars(), 4u);
  server.Enqueue(Response::Text(200, "x", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetNumberOfCars(), 0u);
}

// No case logs in, so a code other than 998 proves that the bases are checked before the customer
// id. 998 in the last case means that its base passed.
TEST_F(GatewayTest, BenefitChecksBeforeTheLogin) {
  using Fill = std::function<void(CGWBilformanBeraknaFormansvarde&)>;
  struct Case {
    const char* name;
    Fill fill;
    int code;
  } cases[] = {
      {"nothing added", [](CGWBilformanBeraknaFormansvarde& op) { op.SetModellkod("V60"); }, 956},
      {"empty model code",
       [](CGWBilformanBeraknaFormansvarde& op) {
         // The empty code still opens a base that can be added, so the answer is 994 and not the
         // 956 of an empty list.
         op.SetModellkod("");
         op.AddBerakningsunderlag();
       },
       994},
      {"year alone",
       [](CGWBilformanBeraknaFormansvarde& op) {
         op.SetTillverkningsar(2024);
         op.AddBerakningsunderlag();
       },
       993},
      {"flag alone",
       [](CGWBilformanBeraknaFormansvarde& op) {
         // Setting the flag opens a base as well, but a flag without a model code or a price and
         // year is not enough.
         op.SetMiljobilsreducering(true);
         op.AddBerakningsunderlag();
       },
       993},
      {"second base fails",
       [](CGWBilformanBeraknaFormansvarde& op) {
         op.SetModellkod("V60");
         op.AddBerakningsunderlag();
         // A price of 0 does not count as a price, so the year beside it does not help. The first
         // base is valid, which shows that the check goes on to the later ones.
         op.SetBeraknatNybilspris(0);
         op.SetTillverkningsar(2024);
         op.AddBerakningsunderlag();
       },
       993},
      {"empty code with a year",
       [](CGWBilformanBeraknaFormansvarde& op) {
         op.SetModellkod("");
         // An empty code alone gives 994, but together with a year it is accepted and the call
         // gets as far as the missing customer id.
         op.SetTillverkningsar(1);
         op.AddBerakningsunderlag();
       },
       998},
  };
  for (const Case& c : cases) {
    CGWBilformanBeraknaFormansvarde op;
    c.fill(op);
    EXPECT_EQ(op.Call(), c.code) << c.name;
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GatewayTest, BenefitBodySendsOnlyTheSetValues) {
  CGWBilformanBeraknaFormansvarde op;
  LogIn(op);
  op.AddBerakningsunderlag();  // nothing open: nothing added
  op.SetModellkod("V60");
  // Null leaves the code as it was: the body below still has "V60".
  op.SetModellkod(nullptr);
  op.SetPastallningsdatum("2024-03-01");
  // Zero is sent because it was set. A value that was never set has no member at all, like
  // fordonsskatt in the second base.
  op.SetFordonsskatt(0);
  op.SetBeskattningsar(2025);
  op.SetExtrautrustning(-5);
  op.SetAntalMilTjanstekorningPerAr(3000);
  op.SetMiljobilsreducering(true);
  op.AddBerakningsunderlag();
  // The base begun after this carries nothing over from the first one, such as its tax of 0 or its
  // flag.
  op._IniBerakningsunderlag();
  op.SetBeraknatNybilspris(400000);
  op.SetTillverkningsar(2023);
  op.SetPastallningsdatum("");
  op.AddBerakningsunderlag();
  op.SetModellkod("open");  // never added: not sent
  server.Enqueue(Response::Json(200, R"({"bilformansvarden":[]})"));
  ASSERT_EQ(op.Call(), 0);

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/bilforman/Berakna?customerId=4711");
  EXPECT_FALSE(request.HasHeader("Content-Type") && request.HeaderValue("Content-Type") == "application/xml");
  // The flag is the one member sent without being set: the second base has it as false. The empty
  // date was set and is therefore sent as "".
  EXPECT_EQ(Parse(request.body), Parse(R"({"berakningsunderlag":[
      {"modellkod":"V60","forstaPastallningsdatum":"2024-03-01","fordonsskatt":0,"beskattningsar":2025,
       "extrautrustning":-5,"antalMilTjanstekorningPerAr":3000,"miljobilsreducering":true},
      {"beraknatNybilspris":400000,"tillverkningsar":2023,"forstaPastallningsdatum":"","miljobilsreducering":false}]})"));
  EXPECT_TRUE(LogHas("ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde::_Call();HttpStatus: 200"));
}

TEST_F(GatewayTest, BenefitRows) {
  CGWBilformanBeraknaFormansvarde op;
  EXPECT_TRUE(op.HasError(0));
  EXPECT_EQ(op.Message(0), nullptr);
  EXPECT_EQ(op.GetArskostnad(0), 0);
  LogIn(op);
  op.SetModellkod("V60");
  op.AddBerakningsunderlag();
  // A full row, a row whose values have the wrong JSON types, and null in place of a row. All
  // three count, and the last two give empty texts or 0.
  server.Enqueue(Response::Json(200, R"({"bilformansvarden":[
      {"arskostnad":60000,"manadskostnad":5000,"message":"ignored","hasError":true,"specifikation":{
        "modellkod":"V60","fordonsskatt":1200,"tillverkningsar":2024,"beskattningsar":2025,"extrautrustning":10000,
        "antalMilTjanstekorningPerAr":3000,"beraknatNybilspris":500000,"forstaPastallningsdatum":"2024-03-01",
        "miljobilsreducering":true,"bilmarke":"Volvo"}},
      {"arskostnad":"1","specifikation":[1]},
      null]})"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfCars(), 3u);
  EXPECT_EQ(op.GetArskostnad(0), 60000);
  EXPECT_EQ(op.GetManadskostnad(0), 5000);
  EXPECT_STREQ(op.GetModellkod(0), "V60");
  EXPECT_EQ(op.GetFordonsskatt(0), 1200);
  EXPECT_EQ(op.GetTillverkningsar(0), 2024);
  EXPECT_EQ(op.GetBeskattningsar(0), 2025);
  EXPECT_EQ(op.GetExtrautrustning(0), 10000);
  EXPECT_EQ(op.GetAntalMilTjanstekorningPerAr(0), 3000);
  EXPECT_EQ(op.GetBeraknatNybilspris(0), 500000);
  EXPECT_STREQ(op.GetPastallningsDatum(0), "2024-03-01");
  EXPECT_EQ(op.GetMiljobilsreducering(0), 0);  // a boolean is no number
  EXPECT_STREQ(op.GetBilmarke(0), "Volvo");
  // No key fills a benefit row's message or error flag.
  EXPECT_STREQ(op.Message(0), "");
  EXPECT_FALSE(op.HasError(0));
  EXPECT_EQ(op.GetArskostnad(1), 0);
  // The specification is an array here, so nothing can be read from it and the text is empty, not
  // null.
  EXPECT_STREQ(op.GetModellkod(1), "");
  EXPECT_STREQ(op.GetBilmarke(2), "");
  EXPECT_EQ(op.GetModellkod(3), nullptr);
  EXPECT_EQ(op.GetPastallningsDatum(3), nullptr);
  EXPECT_EQ(op.Message(3), nullptr);
  EXPECT_FALSE(op.HasError(3));
  EXPECT_EQ(op.GetManadskostnad(3), 0);

  // The bases stay: a second call sends them again; a list that is an object gives no rows.
  server.Enqueue(Response::Json(200, R"({"bilformansvarden":{"arskostnad":1}})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfCars(), 0u);
  EXPECT_EQ(Parse(server.LastRequest().body)[U("berakningsunderlag")].size(), 1u);
}

TEST_F(GatewayTest, CopiesOwnTheirCalculationBases) {
  CGWBilformanBeraknaFormansvarde op;
  LogIn(op);
  op.SetModellkod("A");
  op.AddBerakningsunderlag();
  // This base is still open when the copy is made, so both objects hold one added and one open
  // base.
  op.SetModellkod("open");
  CGWBilformanBeraknaFormansvarde copy(op);
  // From here the lists differ: the copy adds the inherited open base and then "C", which makes
  // three, while the original keeps its single one.
  copy.AddBerakningsunderlag();  // the copy's own open base
  copy.SetModellkod("C");
  copy.AddBerakningsunderlag();
  // Only the password is set again on the copy; the customer id and user name come along with the
  // copying.
  ASSERT_TRUE(copy.SetPassword(kPassword, false));
  for (CGWBilformanBeraknaFormansvarde* sender : {&op, &copy}) {
    server.Enqueue(Response::Json(200, R"({"bilformansvarden":[]})"));
    ASSERT_EQ(sender->Call(), 0);
  }
  const std::vector<RecordedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(Parse(requests[0].body)[U("berakningsunderlag")].size(), 1u);
  EXPECT_EQ(Parse(requests[1].body)[U("berakningsunderlag")].size(), 3u);
}

TEST_F(GatewayTest, PingAnswer) {
  ZUKR_OnPremGWApi::CGWBilformanPing op;
  EXPECT_STREQ(op.GetPing(), "");
  LogIn(op);
  // A number is not taken as the ping text, yet the call succeeds and the text stays empty.
  server.Enqueue(Response::Json(200, R"({"message":42})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetPing(), "");
  server.Enqueue(Response::Json(200, R"({"message":"ok"})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(503, R"({})"));
  EXPECT_EQ(op.Call(), 503);
  // The error answer leaves the text of the last success in place.
  EXPECT_STREQ(op.GetPing(), "ok");
}

}  // namespace
}  // namespace gateway_test
