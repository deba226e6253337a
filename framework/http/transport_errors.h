// Transport failures of the REST SDK as the Windows HTTP stack numbers them, and the
// library's error codes for those numbers.
#pragma once

#include <string>

namespace zukr {

// WinHTTP error numbers that the mapping produces or keeps.
constexpr int kWinHttpErrorBase = 12000;  // no WinHTTP number of its own: "unspecified"
constexpr int kWinHttpErrorLast = 12192;
constexpr int kWinHttpTimeout = 12002;
constexpr int kWinHttpNameNotResolved = 12007;
constexpr int kWinHttpCannotConnect = 12029;
constexpr int kWinHttpConnectionError = 12030;
constexpr int kWinHttpInvalidServerResponse = 12152;
constexpr int kWinHttpSecureFailure = 12175;

// The WinHTTP number that the Windows build would have seen for the SDK's HTTP exception
// with this what() text and error_code().value(). The Linux SDK's error category is always
// "generic", so text and value together tell the failures apart.
//
// Not in the table: a number already in the WinHTTP range is kept; 0 (a complaint of the SDK
// itself, with no system error behind it) stays 0, as on Windows; any other system or TLS error
// becomes kWinHttpErrorBase, an unspecified network problem.
int WinHttpErrorNumber(const std::string& what, int errorValue);

// The library's transport error code (893 to 897, 899) for a WinHTTP error number.
int TransportCodeFromWinHttpError(int number);

}  // namespace zukr
