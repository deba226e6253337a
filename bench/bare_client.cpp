/*
 * Runs the benchmark's JSON reads, upload and download directly on the REST SDK, with a new client
 * for each request. A JSON read goes through GetJson, which returns a parsed tree, and then
 * through ReadSettings or ReadPage, which fold the fields into one sum. BareAnswer splits the two
 * halves: Fetch keeps the tree and its read methods work on it without touching the network, so
 * Fetch has to come first. Upload and download stream between a file and the connection and hand
 * the status back, while GetJson throws on an unexpected one.
 */
#include "bare_client.h"

#include <cpprest/filestream.h>
#include <cpprest/http_client.h>

#include <stdexcept>

#include "bench_env.h"

using web::http::http_request;
using web::http::methods;
using web::http::client::http_client;
using web::http::client::http_client_config;

namespace zukr::bench {
namespace {

void AddHeaders(http_request& request) {
  request.headers().add(U("Authorization"), std::string(kAuthorizationType) + " " + kAuthorization);
  request.headers().add(U("Accept"), U("application/json"));
}

web::json::value GetJson(const std::string& baseUrl, const std::string& target) {
  http_client client(baseUrl, http_client_config());
  http_request request(methods::GET);
  request.set_request_uri(web::uri(target));
  AddHeaders(request);
  // The task completes once the response's headers are in; the body is fetched separately below. A
  // transport failure comes out of get() as an exception.
  web::http::http_response response = client.request(request).get();
  if (response.status_code() != 200) throw std::runtime_error("unexpected status");
  // extract_json() would parse on a pool thread and copy the tree out of its task.
  const std::string body = response.extract_utf8string(true).get();
  return web::json::value::parse(body);
}

// The pointer leads into the caller's tree, so it holds only while that value lives unchanged. A
// missing key and a value that is no object both give null, which lets the readers treat absent
// fields as zero.
const web::json::value* Field(const web::json::value& object, const std::string& key) {
  if (!object.is_object()) return nullptr;
  const auto& members = object.as_object();
  auto it = members.find(key);
  return it == members.end() ? nullptr : &it->second;
}

// Counts bytes of UTF-8, not characters: a two-byte letter adds 2.
std::size_t TextSize(const web::json::value& object, const std::string& key) {
  const web::json::value* field = Field(object, key);
  return field && field->is_string() ? field->as_string().size() : 0;
}

std::size_t IntValue(const web::json::value& object, const std::string& key) {
  const web::json::value* field = Field(object, key);
  return field && field->is_number() ? static_cast<std::size_t>(field->as_number().to_int32()) : 0;
}

std::size_t BoolValue(const web::json::value& object, const std::string& key) {
  const web::json::value* field = Field(object, key);
  return field && field->is_boolean() && field->as_bool() ? 1 : 0;
}

// Lengths, numbers and true flags all go into one sum, which has no meaning beyond depending on
// each field. A body with just Name "Ab", NextQuoteNumber 7 and UsesMoss true gives 2 + 7 + 1 =
// 10.
std::size_t ReadSettings(const web::json::value& body) {
  std::size_t sum = 0;
  for (const auto& key : kSettingsTexts) sum += TextSize(body, key);
  for (const auto& key : kSettingsInts) sum += IntValue(body, key);
  for (const auto& key : kSettingsBools) sum += BoolValue(body, key);
  if (const web::json::value* modules = Field(body, "ActivatedModules"); modules && modules->is_array())
    for (const auto& module : modules->as_array()) sum += module.is_string() ? module.as_string().size() : 0;
  if (const web::json::value* texts = Field(body, "CompanyText"))
    for (const auto& key : kCompanyTextFields) sum += TextSize(*texts, key);
  if (const web::json::value* tavrix = Field(body, "Tavrix"))
    for (const auto& key : kTavrixFields) sum += IntValue(*tavrix, key);
  if (const web::json::value* approval = Field(body, "ApprovalSettings"))
    for (const auto& key : kApprovalFields) sum += BoolValue(*approval, key);
  return sum;
}

std::size_t ReadPage(const web::json::value& body) {
  std::size_t sum = 0;
  if (const web::json::value* meta = Field(body, "Meta")) {
    for (const char* key : {"CurrentPage", "PageSize", "TotalNumberOfPages", "TotalNumberOfResults"})
      sum += IntValue(*meta, key);
    // With page 1, size 2, 3 pages, 6 results and a 20-byte time, the Meta part adds 1 + 2 + 3 + 6
    // + 20 = 32.
    sum += TextSize(*meta, "ServerTimeUtc");
  }
  const web::json::value* data = Field(body, "Data");
  if (!data || !data->is_array()) return sum;
  for (const auto& row : data->as_array())
    for (const auto& key : kUnitFields) sum += TextSize(row, key);
  return sum;
}

}  // namespace

std::size_t BareSmallRead(const std::string& baseUrl) { return ReadSettings(GetJson(baseUrl, kSettingsPath)); }

// For 50 rows this is "v2/units?$page=1&$pagesize=50".
std::string PageTarget(std::size_t rows) {
  return std::string(kUnitsPath) + "?$page=1&$pagesize=" + std::to_string(rows);
}

std::size_t BareGetPage(const std::string& baseUrl, std::size_t rows) {
  return ReadPage(GetJson(baseUrl, PageTarget(rows)));
}

struct BareAnswer::Tree {
  web::json::value value;
};

BareAnswer::BareAnswer() : tree_(new Tree) {}
// Has to be defined here, where Tree is complete, because unique_ptr deletes it.
BareAnswer::~BareAnswer() = default;

// Replaces the former tree; when GetJson throws, the former one stays.
void BareAnswer::Fetch(const std::string& baseUrl, const std::string& target) {
  tree_->value = GetJson(baseUrl, target);
}

// The qualified name is needed, since the plain one would find this member. Before a Fetch the
// tree is a JSON null and the sum is 0.
std::size_t BareAnswer::ReadSettings() const { return zukr::bench::ReadSettings(tree_->value); }

std::size_t BareAnswer::ReadPage() const { return zukr::bench::ReadPage(tree_->value); }

int BareUpload(const std::string& baseUrl, const std::string& filePath) {
  http_client client(baseUrl, http_client_config());
  http_request request(methods::POST);
  request.set_request_uri(web::uri(kUploadPath));
  AddHeaders(request);
  auto stream = concurrency::streams::fstream::open_istream(filePath, std::ios::in | std::ios::binary).get();
  // The end position is the file's length. The stream must then go back to the start, or the body
  // would begin at the end of the file.
  auto length = static_cast<utility::size64_t>(stream.seek(0, std::ios::end));
  stream.seek(0, std::ios::beg);
  auto slash = filePath.find_last_of('/');
  request.headers().add(U("Content-Disposition"),
                        U("upload; Filename=") + (slash == std::string::npos ? filePath : filePath.substr(slash + 1)));
  request.set_body(stream, length, U("application/octet-stream"));
  int status = client.request(request).get().status_code();
  // Closed only after the response is in, because the SDK reads the file while it sends.
  stream.close().wait();
  return status;
}

int BareDownload(const std::string& baseUrl, const std::string& targetPath) {
  auto sink =
      concurrency::streams::fstream::open_ostream(targetPath, std::ios::out | std::ios::binary | std::ios::trunc).get();
  http_client client(baseUrl, http_client_config());
  http_request request(methods::GET);
  request.set_request_uri(web::uri(kDownloadPath));
  // Must be set before the request goes out, so that the body flows into the file instead of a
  // buffer in memory.
  request.set_response_stream(sink);
  web::http::http_response response = client.request(request).get();
  // Waits for the whole body: the response itself is ready at its headers, and closing the sink at
  // that point would cut the file short.
  response.content_ready().get();
  sink.close().get();
  return response.status_code();
}

}  // namespace zukr::bench
