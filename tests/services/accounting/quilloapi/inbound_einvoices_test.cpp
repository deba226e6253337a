// Inbound e-invoices: the list of sequence numbers and the ZIP download.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zlib.h>

#include <cstdint>

#include <filesystem>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"
#include "support/file_mode.h"
#include "support/peak_memory.h"

namespace quillo_test {
namespace {

using zukr::test::Fault;
using ZUKR_QuilloApi::CGetTavrixInbound;
using ZUKR_QuilloApi::CGetTavrixInboundList;

// ---- The list ----------------------------------------------------------------

class InboundList : public QuilloTest {};

TEST_F(InboundList, SendsTheSequenceNumberOnlyWhenItIsZeroOrMore) {
  struct Case {
    bool set;
    long long number;
    const char* target;
  };
  const Case cases[] = {{false, 0, "/v2/tavrix/inbound"},
                        {true, -5, "/v2/tavrix/inbound"},
                        {true, 0, "/v2/tavrix/inbound?sequenceNumber=0"},
                        {true, 9007199254740993LL, "/v2/tavrix/inbound?sequenceNumber=9007199254740993"}};
  for (const Case& c : cases) {
    CGetTavrixInboundList op;
    Authorize(op);
    if (c.set) op.SetSequenceNumber(c.number);
    ASSERT_EQ(op.Call(), 0);
    EXPECT_EQ(LastRequest().target, c.target);
  }
}

TEST_F(InboundList, ReadsTheWholePartOfEachNumberAndZeroForAnythingElse) {
  struct Case {
    const char* body;
    int result;
    std::vector<long long> items;
  };
  const std::vector<Case> cases = {
      {R"([12, "13", null, 14.9])", 0, {12, 0, 0, 14}},
      {R"([-3.7, true, {"n": 1}, [4]])", 0, {-3, 0, 0, 0}},
      {R"([9223372036854775807, -9223372036854775808])", 0, {9223372036854775807LL, -9223372036854775807LL - 1}},
      {R"({"Items": [1, 2]})", 0, {}},
      {R"([])", 0, {}},
      {R"([1, 18446744073709551615])", 898, {}},
      {R"([1, 1e30])", 898, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    CGetTavrixInboundList op;
    Authorize(op);
    server.Enqueue(Response::Json(200, R"([7])"));
    ASSERT_EQ(op.Call(), 0);
    server.Enqueue(Response::Json(200, c.body));
    EXPECT_EQ(op.Call(), c.result);
    ASSERT_EQ(op.GetNumberOfItems(), c.items.size());
    for (unsigned i = 0; i < c.items.size(); ++i) EXPECT_EQ(op.GetItem(i), c.items[i]);
    EXPECT_EQ(op.GetItem(static_cast<unsigned>(c.items.size())), 0);
  }
}

TEST_F(InboundList, AFailedCallKeepsTheLastList) {
  CGetTavrixInboundList op;
  Authorize(op);
  EXPECT_EQ(op.GetNumberOfItems(), 0u);
  EXPECT_EQ(op.GetItem(0), 0);
  server.Enqueue(Response::Json(200, "[5, 6]"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(403, R"({"ErrorCode":4011})"));
  EXPECT_EQ(op.Call(), 973);
  ASSERT_EQ(op.GetNumberOfItems(), 2u);
  EXPECT_EQ(op.GetItem(1), 6);
}

// ---- The download --------------------------------------------------------------

// A ZIP-like body with every byte value, line ends and zeros in it.
std::string ZipBytes() {
  std::string bytes("PK\x03\x04", 4);
  for (int round = 0; round < 64; ++round)
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>((b * 7 + round) & 0xFF);
  bytes += std::string("\r\n\n\r\0\0PK\x05\x06", 10);
  return bytes;
}

// zlib's compress2 with a chosen wrapper: 31 gzip, 15 zlib, -15 raw deflate.
std::string Compress(const std::string& data, int windowBits) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&stream, data.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
  stream.avail_out = static_cast<uInt>(out.size());
  int result = deflate(&stream, Z_FINISH);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  out.resize(stream.total_out);
  return out;
}

Response Zip(const std::string& body, const char* encoding = nullptr, bool chunked = false) {
  Response response;
  response.body = body;
  response.chunked = chunked;
  response.chunkBytes = 1000;
  response.Header("Content-Type", "application/zip");
  if (encoding) response.Header("Content-Encoding", encoding);
  return response;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

struct AnswerCase {
  const char* name;
  Response answer;
};

class InboundDownload : public QuilloTest {
 protected:
  // One download into `target` by a new operation; the file's name goes to `name`.
  int Fetch(const Response& answer, std::string& name) {
    CGetTavrixInbound op;
    Authorize(op);
    op.SetFolderPath(target.path().c_str());
    server.Enqueue(answer);
    int code = op.Call();
    name = op.GetFileName();
    return code;
  }

  zukr::test::TempDir target;
};

TEST_F(InboundDownload, SavesTheZipByteForByteUnderANewName) {
  const std::string zip = ZipBytes();
  CGetTavrixInbound op;
  Authorize(op);
  EXPECT_STREQ(op.GetFileName(), "");
  op.SetFolderPath(target.path().c_str());
  op.SetSequenceNumber(42);
  server.Enqueue(Zip(zip));
  ASSERT_EQ(op.Call(), 0);

  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/v2/tavrix/inbound/42");
  EXPECT_EQ(request.HeaderValue("Accept"), "*/*");
  EXPECT_EQ(request.HeaderValue("Accept-Encoding"), "gzip, deflate");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer c2VjcmV0LWNyZWRlbnRpYWxz");

  const std::string name = op.GetFileName();
  EXPECT_TRUE(std::regex_match(name, std::regex("[0-9a-f]{32}\\.zip"))) << name;
  EXPECT_EQ(FilesIn(target.path()), std::vector<std::string>{name});
  EXPECT_EQ(zukr::test::ReadFileBytes(target.file(name)), zip);
}

// While the body arrives the ZIP's name is free: a host watching the folder never picks up a
// part of it. Once whole it is there with the usual mode of a new file.
TEST_F(InboundDownload, TheZipGetsItsNameOnlyOnceWhole) {
  const zukr::test::ScopedUmask mask(027);
  constexpr std::uint64_t kSize = 32ull << 20;  // well past what the sockets hold
  std::mutex seenMutex;
  std::vector<std::string> seenAtTheEnd;
  const zukr::test::BodyProducer pattern = zukr::test::PatternBody(kSize);
  zukr::test::BodyProducer body{kSize, [&](std::uint64_t offset, char* out, std::size_t len) {
                                  pattern.fill(offset, out, len);
                                  if (offset + len < kSize) return;
                                  std::lock_guard<std::mutex> guard(seenMutex);
                                  seenAtTheEnd = FilesIn(target.path());
                                }};
  Response answer = Response::Stream(body);
  answer.Header("Content-Type", "application/zip");
  std::string name;
  ASSERT_EQ(Fetch(answer, name), 0);
  {
    std::lock_guard<std::mutex> guard(seenMutex);
    ASSERT_EQ(seenAtTheEnd.size(), 1u);
    EXPECT_NE(seenAtTheEnd[0], name);
    EXPECT_EQ(seenAtTheEnd[0][0], '.') << seenAtTheEnd[0];
  }
  EXPECT_EQ(FilesIn(target.path()), std::vector<std::string>{name});
  EXPECT_EQ(zukr::test::Sha256HexOfFile(target.file(name)), zukr::test::Sha256Hex(pattern));
  EXPECT_EQ(zukr::test::FileMode(target.file(name)), 0640);
}

TEST_F(InboundDownload, DecodesAContentEncodingBeforeWriting) {
  const std::string zip = ZipBytes();
  const std::vector<AnswerCase> cases = {
      {"gzip", Zip(Compress(zip, 31), "gzip")},
      {"gzip, chunked", Zip(Compress(zip, 31), "gzip", true)},
      {"x-gzip in capitals", Zip(Compress(zip, 31), "X-GZIP")},
      {"two gzip members", Zip(Compress(zip.substr(0, 1000), 31) + Compress(zip.substr(1000), 31), "gzip")},
      {"deflate (zlib)", Zip(Compress(zip, 15), "deflate")},
      {"deflate sent raw", Zip(Compress(zip, -15), "deflate")},
      {"identity", Zip(zip, "identity")},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name;
    ASSERT_EQ(Fetch(c.answer, name), 0);
    EXPECT_EQ(zukr::test::ReadFileBytes(target.file(name)), zip);
  }
}

TEST_F(InboundDownload, AFailureWhileWritingLeavesNoFile) {
  const std::string zip = ZipBytes();
  std::string corrupt = Compress(zip, 31);
  corrupt[corrupt.size() / 2] ^= 0x55;
  const std::vector<AnswerCase> cases = {
      {"corrupt gzip", Zip(corrupt, "gzip")},
      {"gzip that ends early", Zip(Compress(zip, 31).substr(0, 400), "gzip")},
      {"a coding that was not offered", Zip(zip, "br")},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name;
    EXPECT_EQ(Fetch(c.answer, name), 898);
    EXPECT_TRUE(FilesIn(target.path()).empty());
  }
  EXPECT_NE(LogText().find("ZUKR_QuilloApi::CGetTavrixInbound::_Call() [extract_json]"), std::string::npos);
}

// A body cut off by the connection is a transport failure of the runner: nothing is written.
TEST_F(InboundDownload, ABodyCutOffIsATransportFailureAndLeavesNoFile) {
  Response cut = Zip(ZipBytes());
  cut.fault = Fault::CloseInBody;
  cut.cutAfter = 5000;
  std::string name;
  EXPECT_EQ(Fetch(cut, name), 895);
  EXPECT_TRUE(FilesIn(target.path()).empty());
}

TEST_F(InboundDownload, AMissingFolderGives898AndNoFile) {
  CGetTavrixInbound op;
  Authorize(op);
  const std::string missing = target.file("not-there");
  op.SetFolderPath(missing.c_str());
  server.Enqueue(Zip(ZipBytes()));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_FALSE(zukr::test::FileExists(missing));
  EXPECT_TRUE(FilesIn(target.path()).empty());
}

TEST_F(InboundDownload, TwoDownloadsGiveTwoFilesAndTheFolderIsJoinedWithOneSlash) {
  CGetTavrixInbound op;
  Authorize(op);
  op.SetFolderPath(target.path().c_str());
  server.Enqueue(Zip("first"));
  ASSERT_EQ(op.Call(), 0);
  const std::string first = op.GetFileName();
  op.SetFolderPath((target.path() + "/").c_str());
  server.Enqueue(Zip("second"));
  ASSERT_EQ(op.Call(), 0);
  const std::string second = op.GetFileName();
  EXPECT_NE(first, second);
  EXPECT_EQ(zukr::test::ReadFileBytes(target.file(first)), "first");
  EXPECT_EQ(zukr::test::ReadFileBytes(target.file(second)), "second");
  EXPECT_EQ(FilesIn(target.path()).size(), 2u);
}

TEST_F(InboundDownload, AFolderInTheAnsiCodePageIsFoundByItsUtf8Name) {
  const std::string folder = target.file("mapp\xC3\xA5");  // "mappå" on disk
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  CGetTavrixInbound op;
  Authorize(op);
  op.SetFolderPath((target.path() + "/mapp\xE5").c_str());
  server.Enqueue(Zip("z"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(zukr::test::ReadFileBytes(folder + "/" + op.GetFileName()), "z");
}

TEST_F(InboundDownload, WithoutAFolderNothingIsSentAndTheNameStays) {
  CGetTavrixInbound op;
  Authorize(op);
  EXPECT_EQ(op.Call(), 993);
  EXPECT_STREQ(op.GetFileName(), "");
  op.SetFolderPath(target.path().c_str());
  ASSERT_EQ(op.Call(), 0);
  const std::string name = op.GetFileName();
  op.SetFolderPath("");
  EXPECT_EQ(op.Call(), 993);
  EXPECT_EQ(op.GetFileName(), name);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(LastRequest().target, "/v2/tavrix/inbound/0");  // number never set

  op.SetFolderPath(target.path().c_str());
  op.SetSequenceNumber(-3);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/tavrix/inbound/-3");
}

TEST_F(InboundDownload, AnErrorAnswerIsReadAsTheErrorRecordAndWritesNoFile) {
  CGetTavrixInbound op;
  Authorize(op);
  op.SetFolderPath(target.path().c_str());
  server.Enqueue(Response::Json(404, R"({"ErrorCode":3000,"ErrorId":"gone"})"));
  EXPECT_EQ(op.Call(), 666);
  EXPECT_EQ(op.GetErrorCode(), 3000);
  EXPECT_STREQ(op.GetErrorId(), "gone");
  EXPECT_TRUE(FilesIn(target.path()).empty());
}

// The body goes to the file as it arrives: the peak resident size does not grow with it.
TEST_F(InboundDownload, ALargeZipStreamsToItsFile) {
  constexpr std::uint64_t kSize = 256ull << 20;
  constexpr std::uint64_t kLimit = zukr::test::kChunkedBodyPeakLimit;
  struct statvfs fs;
  if (::statvfs(target.path().c_str(), &fs) == 0 &&
      static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize < kSize + (256ull << 20))
    GTEST_SKIP() << "not enough free space in the temporary folder for a 256 MiB download";
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "chunked" : "with length");
    const zukr::test::BodyProducer body = zukr::test::PatternBody(kSize);
    Response answer = Response::Stream(body, chunked);
    answer.Header("Content-Type", "application/zip");
    std::string name;
    const zukr::test::PeakWatch peak;
    ASSERT_EQ(Fetch(answer, name), 0);
    const std::uint64_t growth = peak.Growth();
    struct stat st;
    ASSERT_EQ(::stat(target.file(name).c_str(), &st), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(st.st_size), kSize);
    EXPECT_EQ(zukr::test::Sha256HexOfFile(target.file(name)), zukr::test::Sha256Hex(body));
    EXPECT_LT(growth, kLimit);
    std::filesystem::remove(target.file(name));
  }
}

}  // namespace
}  // namespace quillo_test
