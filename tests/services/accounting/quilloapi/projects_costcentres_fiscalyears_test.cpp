// Projects, cost centres and fiscal years: the requests as the server sees them, every row
// getter's key and type, and the items inside a cost centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"
#include "support/list_getters.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetCostCenters;
using ZUKR_QuilloApi::CGetFiscalYears;
using ZUKR_QuilloApi::CGetProjects;

class ProjectsCostCentresFiscalYears : public QuilloTest {};

TEST_F(ProjectsCostCentresFiscalYears, RequestsCarryThePagingAndTheProjectsFilter) {
  ExpectSelectTargets<CGetProjects>({
      {nullptr, nullptr, 0, 0, "/v2/projects"},
      {"p?1", nullptr, 0, 0, "/v2/projects?$filter=Id+eq+p%3F1"},
      {nullptr, "2024-05-01T10:00:00+01:00", 2, 100,
       "/v2/projects?$page=2&$pagesize=100&$filter=ModifiedUtc+ge+2024-05-01T10%3A00%3A00%2B01%3A00"
       "&$orderby=ModifiedUtc"},
      {"X", "T", 0, 0, "/v2/projects?$filter=Id+eq+X"},
      {nullptr, "", 0, 0, "/v2/projects"},
  });

  CGetCostCenters centres;
  Authorize(centres);
  centres.SetPageSize(500);
  EXPECT_EQ(centres.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/costcenters?$pagesize=500");
  CGetFiscalYears years;
  Authorize(years);
  EXPECT_FALSE(years.GetIsLockedForAccounting(0));
  years.SetPage(1);
  EXPECT_EQ(years.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/fiscalyears?$page=1");
}

TEST_F(ProjectsCostCentresFiscalYears, EveryGetterReadsItsKeyWithItsType) {
  CGetProjects projects;
  const std::vector<RowGetter<CGetProjects>> projectGetters = {
      Getter("Id", &CGetProjects::GetId),
      Getter("Number", &CGetProjects::GetNumber),
      Getter("Name", &CGetProjects::GetName),
      Getter("StartDate", &CGetProjects::GetStartDate),
      Getter("EndDate", &CGetProjects::GetEndDate),
      Getter("CustomerId", &CGetProjects::GetCustomerId),
      Getter("CustomerName", &CGetProjects::GetCustomerName),
      Getter("Notes", &CGetProjects::GetNotes),
      Getter("Status", &CGetProjects::GetStatus),
      Getter("ModifiedUtc", &CGetProjects::GetModifiedUtc),
  };
  Authorize(projects);
  server.Enqueue(Response::Json(200, TwoRows(projectGetters)));
  ASSERT_EQ(projects.Call(), 0);
  ExpectRowGetters(projects, projectGetters);

  CGetCostCenters centres;
  const std::vector<RowGetter<CGetCostCenters>> centreGetters = {
      Getter("Name", &CGetCostCenters::GetName),
      Getter("Number", &CGetCostCenters::GetNumber),
      Getter("IsActive", &CGetCostCenters::GetIsActive),
      Getter("Id", &CGetCostCenters::GetId),
  };
  Authorize(centres);
  server.Enqueue(Response::Json(200, TwoRows(centreGetters)));
  ASSERT_EQ(centres.Call(), 0);
  ExpectRowGetters(centres, centreGetters);

  CGetFiscalYears years;
  const std::vector<RowGetter<CGetFiscalYears>> yearGetters = {
      Getter("Id", &CGetFiscalYears::GetId),
      Getter("StartDate", &CGetFiscalYears::GetStartDate),
      Getter("EndDate", &CGetFiscalYears::GetEndDate),
      Getter("IsLockedForAccounting", &CGetFiscalYears::GetIsLockedForAccounting),
      Getter("BookkeepingMethod", &CGetFiscalYears::GetBookkeepingMethod),
  };
  Authorize(years);
  server.Enqueue(Response::Json(200, TwoRows(yearGetters)));
  ASSERT_EQ(years.Call(), 0);
  ExpectRowGetters(years, yearGetters);
}

TEST_F(ProjectsCostCentresFiscalYears, CostCentreItemsAreCountedPerCentreAndEmptyPastTheEnd) {
  CGetCostCenters centres;
  Authorize(centres);
  server.Enqueue(Response::Json(200, R"({"Data": [
      {"Items": [{"CostCenterId": "c1", "Id": "i1", "Name": "North", "ShortName": "N", "IsActive": true,
                  "CreatedUtc": "2024-01-01T00:00:00Z"}, null]},
      {"Items": {"Id": "i2"}}]})"));
  ASSERT_EQ(centres.Call(), 0);
  ASSERT_EQ(centres.GetNumberOfCostCenterItems(0), 2u);
  EXPECT_STREQ(centres.GetCostCenterItem_CostCenterId(0, 0), "c1");
  EXPECT_STREQ(centres.GetCostCenterItem_Id(0, 0), "i1");
  EXPECT_STREQ(centres.GetCostCenterItem_Name(0, 0), "North");
  EXPECT_STREQ(centres.GetCostCenterItem_ShortName(0, 0), "N");
  EXPECT_TRUE(centres.GetCostCenterItem_IsActive(0, 0));
  EXPECT_STREQ(centres.GetCostCenterItem_CreatedUtc(0, 0), "2024-01-01T00:00:00Z");
  EXPECT_STREQ(centres.GetCostCenterItem_Name(0, 1), "");  // no object, still counted
  EXPECT_FALSE(centres.GetCostCenterItem_IsActive(0, 1));
  EXPECT_EQ(centres.GetCostCenterItem_Name(0, 2), nullptr);
  EXPECT_FALSE(centres.GetCostCenterItem_IsActive(0, 2));
  EXPECT_EQ(centres.GetNumberOfCostCenterItems(1), 0u);
  EXPECT_EQ(centres.GetNumberOfCostCenterItems(2), 0u);
  EXPECT_EQ(centres.GetCostCenterItem_Name(2, 0), nullptr);
}

}  // namespace
}  // namespace quillo_test
