// What the factoring tests share: the service fixture on [FactoringApi], the authorization
// and the parts of a multipart body.
#pragma once

// GoogleTest first: the REST SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"
#include "support/service_fixture.h"

namespace factoring_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;

class FactoringTest : public ServiceFixture {
 protected:
  FactoringTest() : ServiceFixture("FactoringApi") {}

  template <class Operation>
  static void Authorize(Operation& op) {
    op.SetAuthorizationType("Bearer");
    op.SetAuthorization("ZmFjdG9yaW5nLWNyZWRz");
  }
};

// One part of a multipart/form-data body: its header lines and its bytes.
struct Part {
  std::string head;
  std::string bytes;
};

inline std::vector<Part> MultipartParts(const RecordedRequest& request) {
  std::vector<Part> parts;
  const std::string type = request.HeaderValue("Content-Type");
  const std::size_t at = type.find("boundary=");
  if (at == std::string::npos) return parts;
  const std::string delimiter = "--" + type.substr(at + 9);
  const std::string& body = request.body;
  std::size_t start = body.find(delimiter);
  while (start != std::string::npos) {
    start += delimiter.size();
    if (body.compare(start, 2, "--") == 0) break;
    start += 2;  // CR LF
    const std::size_t end = body.find("\r\n" + delimiter, start);
    if (end == std::string::npos) break;
    const std::size_t split = body.find("\r\n\r\n", start);
    if (split == std::string::npos || split > end) break;
    parts.push_back({body.substr(start, split - start), body.substr(split + 4, end - split - 4)});
    start = end + 2;
  }
  return parts;
}

}  // namespace factoring_test
