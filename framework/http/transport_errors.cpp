#include "framework/http/transport_errors.h"
#include "framework/text/error_codes.h"

#include <cerrno>

namespace zukr {

namespace {

// The end-of-stream value of the SDK's socket layer (its "misc" category, reported as generic).
constexpr int kStreamEnd = 2;
constexpr int kAnyValue = -1;

struct TransportRow {
  const char* what;  // null: any text
  int value;         // kAnyValue: any value
  int number;
};

// First matching row wins: a time-out is a time-out whichever step it cut short (the SDK
// reports a connect time-out as "Request canceled by user.").
constexpr TransportRow kTransportRows[] = {
    {nullptr, ETIMEDOUT, kWinHttpTimeout},
    {"Error resolving address", kAnyValue, kWinHttpNameNotResolved},
    {"Error resolving proxy address", kAnyValue, kWinHttpNameNotResolved},
    {"Failed to connect to any resolved endpoint", kAnyValue, kWinHttpCannotConnect},
    {"Failed to connect to any resolved proxy endpoint", kAnyValue, kWinHttpCannotConnect},
    {"Error in SSL handshake", kAnyValue, kWinHttpSecureFailure},
    {"Invalid HTTP status line", kAnyValue, kWinHttpInvalidServerResponse},
    {"Invalid HTTP status line during proxy connection", kAnyValue, kWinHttpInvalidServerResponse},
    {"Invalid chunked response header", kAnyValue, kWinHttpInvalidServerResponse},
    {"Failed to read response body", kStreamEnd, kWinHttpConnectionError},
    {"Failed to read chunked response part", kStreamEnd, kWinHttpConnectionError},
    {nullptr, ECONNABORTED, kWinHttpConnectionError},
    {nullptr, ECONNRESET, kWinHttpConnectionError},
    {nullptr, EPIPE, kWinHttpConnectionError},
};

struct CodeRow {
  int number;
  int code;
};

// The WinHTTP numbers with a code of their own; the rest of the range is 893, anything else 899.
constexpr CodeRow kCodeRows[] = {
    {kWinHttpTimeout, kConnectTimeout},
    {kWinHttpNameNotResolved, kHostNotFound},
    {kWinHttpConnectionError, kConnectionFailed},
    {12031, kConnectionFailed},    // connection reset
    {12037, kNoSecureConnection},  // certificate date invalid
    {12038, kNoSecureConnection},  // certificate name invalid
    {12157, kNoSecureConnection},  // secure channel error
};

bool IsWinHttpNumber(int number) { return number >= kWinHttpErrorBase && number <= kWinHttpErrorLast; }

}  // namespace

int WinHttpErrorNumber(const std::string& what, int errorValue) {
  if (IsWinHttpNumber(errorValue)) return errorValue;
  for (const TransportRow& row : kTransportRows) {
    if (row.what && what != row.what) continue;
    if (row.value != kAnyValue && errorValue != row.value) continue;
    return row.number;
  }
  return errorValue == 0 ? 0 : kWinHttpErrorBase;
}

int TransportCodeFromWinHttpError(int number) {
  for (const CodeRow& row : kCodeRows) {
    if (row.number == number) return row.code;
  }
  return IsWinHttpNumber(number) ? kNetworkProblem : kCallFailed;
}

}  // namespace zukr
