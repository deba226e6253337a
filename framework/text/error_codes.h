// The library's own result codes by name (the host sees the numbers: they never change).
// A code that is no HTTP status has its texts in error_texts.cpp.
#pragma once

namespace zukr {

enum ErrorCode : int {
  kOk = 0,
  kLibraryInternalError = 600,  // an operation without a _Call of its own
  kRecordNotFound = 666,        // a reference to a record that does not exist
  kNetworkProblem = 893,        // a transport failure without a closer code
  kNoSecureConnection = 894,    // TLS could not be set up
  kConnectionFailed = 895,      // refused or reset
  kConnectTimeout = 896,
  kHostNotFound = 897,
  kUnreadableAnswer = 898,  // an answer body that cannot be read
  kCallFailed = 899,        // the request did not get out or no answer came
  kServiceInternalError = 900,
  kFiscalYearNotFound = 950,
  kNoContact = 951,
  kLoadTooHigh = 952,
  kCompanyNotActive = 953,
  kStartGuideNotCompleted = 954,
  kInvalidFieldValue = 955,
  kNothingToExport = 956,
  kInvoiceAlreadyInCase = 957,
  kNotAllowedInState = 958,
  kCaseNotFound = 959,
  kEmailNotVerified = 969,
  kUserLocked = 970,
  kInvalidToken = 971,
  kServiceNotActivated = 972,
  kNoAccessToService = 973,
  kNoAccessForCompany = 974,
  kCompanyBlocked = 975,
  kLoginFailed = 979,
  kTemporaryError = 985,
  kUrlInitFailed = 986,
  kProgramError = 987,
  kLoginRefused = 988,  // also: the authorization of a request is missing
  kMissingInput5 = 990,
  kMissingInput4 = 991,
  kMissingInput3 = 992,
  kMissingInput2 = 993,
  kMissingInput1 = 994,
  kRecipientIdMissing = 995,
  kInternalError = 996,
  kPasswordMissing = 997,
  kCustomerIdMissing = 998,
  kUsernameMissing = 999,
};

}  // namespace zukr
