// Operations on one document named by its id: the link to its file, its lock flag and its
// deletion. The id is one path segment, percent-encoded, so that it can never reach another
// resource; a write or a deletion with an empty id would aim at the collection and is refused.
#include <string>
#include <utility>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace ZUKR_PhotoService {

using zukr::photoservice::Access;
namespace {

// The id is encoded as a whole, so an id "a/b" gives "document/a%2Fb" and not a deeper path. An
// empty id leaves just "document/", which is why the _PreCall of the put and of the deletion tests
// for it.
utility::string_t DocumentPath(const utility::string_t& id) { return U("document/") + zukr::EncodePathSegment(id); }

// The string under key as the host's wide text; null when it is missing or no string.
ZUKROwned<std::wstring> WideField(const web::json::value& body, const utility::string_t& key) {
  // field points into body, so its text has to be copied out, as the conversion below does, before
  // the answer goes away.
  const web::json::value* field = zukr::FindJsonField(body, key);
  if (!field || !field->is_string()) return ZUKROwned<std::wstring>();
  return ZUKROwned<std::wstring>(zukr::WideToWchar(field->as_string()));
}

// The pointer leads into the held text, so a host must copy what it wants to keep: the next _Call
// resets that text.
const wchar_t* TextOrNull(const ZUKROwned<std::wstring>& text) { return text ? text->c_str() : nullptr; }

}  // namespace

class CGetDocumentCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override {
    utility::string_t path = DocumentPath(documentId);
    // The key is repeated for each field: id "42" with the two default fields gives
    // "document/42?fields=fileUrl&fields=contentType". An empty list adds no query at all.
    for (std::size_t i = 0; i < fields.size(); ++i)
      path += (i == 0 ? U("?fields=") : U("&fields=")) + zukr::EncodeQueryValue(fields[i]);
    return path;
  }

  utility::string_t documentId;
  // ZUKRGetDocumentURL::_Call reads the answer by these same names, so a field added here needs a
  // reader there.
  std::vector<utility::string_t> fields{U("fileUrl"), U("contentType")};
};

// Sends changed values together with the list of their names: one entry isLocked = true gives
// {"fields":["isLocked"],"metadata":{"isLocked":true}}. With no entries both parts are empty.
class CPutDocumentCmd : public JsonCommand {
 public:
  explicit CPutDocumentCmd(utility::string_t id) : documentId(std::move(id)) {}

  web::json::value GetJsonBody() const override {
    web::json::value names = web::json::value::array(metadataEntries.size());
    // The argument true keeps the keys in the order they are added; the default would sort them.
    web::json::value metadata = web::json::value::object(true);
    for (std::size_t i = 0; i < metadataEntries.size(); ++i) {
      names[i] = web::json::value::string(metadataEntries[i].first);
      metadata[metadataEntries[i].first] = metadataEntries[i].second;  // a later entry replaces the value
    }
    web::json::value body = web::json::value::object(true);
    body[U("fields")] = names;
    body[U("metadata")] = metadata;
    return body;
  }
  utility::string_t GetPath() const override { return DocumentPath(documentId); }

  utility::string_t documentId;
  std::vector<std::pair<utility::string_t, web::json::value>> metadataEntries;
};

// Needs no body of its own, so it shares the base of the read command; Access::Exchange also sends
// Get and Delete through the same runner.
class CDeleteDocumentCmd : public JsonGetCommand {
 public:
  explicit CDeleteDocumentCmd(utility::string_t id) : documentId(std::move(id)) {}
  utility::string_t GetPath() const override { return DocumentPath(documentId); }

  utility::string_t documentId;
};

// ---- ZUKRGetDocumentURL ----------------------------------------------------

ZUKRGetDocumentURL::ZUKRGetDocumentURL(const wchar_t* company, const wchar_t* name, const wchar_t* version)
    : ZUKRPhotoServiceBase(company, name, version), command(CGetDocumentCmd()) {}
// Copying and destruction are defaulted here because CGetDocumentCmd is a complete type only in
// this file.
ZUKRGetDocumentURL::ZUKRGetDocumentURL(const ZUKRGetDocumentURL& other) = default;
ZUKRGetDocumentURL& ZUKRGetDocumentURL::operator=(const ZUKRGetDocumentURL& other) = default;
ZUKRGetDocumentURL::~ZUKRGetDocumentURL() = default;

// Changes only the next request: the getters go on giving the former document's link until _Call
// runs again.
void ZUKRGetDocumentURL::SetDocumentId(const wchar_t* id) { command->documentId = zukr::WcharToWide(id); }
const wchar_t* ZUKRGetDocumentURL::GetDocumentURL() const { return TextOrNull(documentUrl); }
const wchar_t* ZUKRGetDocumentURL::GetContentType() const { return TextOrNull(documentContentType); }

int ZUKRGetDocumentURL::_Call() {
  // Both results are dropped before the exchange, since the reader below runs only on status 200;
  // otherwise a failed call would leave the link of an earlier document in place.
  documentUrl.reset();
  documentContentType.reset();
  return Access::Exchange(*this, "ZUKRGetDocumentURL", *command, RestMethod::Get, [this](const web::json::value& body) {
    // A field missing from the answer is no error here; its getter then gives null, so a host has
    // to test the pointer as well as the code.
    documentUrl = WideField(body, U("fileUrl"));
    documentContentType = WideField(body, U("contentType"));
  });
}

// ---- ZUKRPutDocument -------------------------------------------------------

ZUKRPutDocument::ZUKRPutDocument(const wchar_t* company, const wchar_t* name, const wchar_t* version,
                                 const wchar_t* documentId)
    : ZUKRPhotoServiceBase(company, name, version), command(CPutDocumentCmd(zukr::WcharToWide(documentId))) {}
ZUKRPutDocument::ZUKRPutDocument(const ZUKRPutDocument& other) = default;
ZUKRPutDocument& ZUKRPutDocument::operator=(const ZUKRPutDocument& other) = default;
ZUKRPutDocument::~ZUKRPutDocument() = default;

void ZUKRPutDocument::SetIsLocked(bool locked) {
  // Entries pile up on the command and _Call does not clear them. After SetIsLocked(true) and
  // SetIsLocked(false), metadata holds false.
  command->metadataEntries.emplace_back(U("isLocked"), web::json::value::boolean(locked));
}

int ZUKRPutDocument::_PreCall() {
  const int code = ZUKRPhotoServiceBase::_PreCall();
  // A failure found by the base check wins over the test for an empty id.
  if (code != 0) return code;
  return command->documentId.empty() ? 666 : 0;
}
// With no reader the answer's body is left unread, and the status alone decides the result.
int ZUKRPutDocument::_Call() { return Access::Exchange(*this, "ZUKRPutDocument", *command, RestMethod::Put, nullptr); }

// ---- ZUKRDeleteDocument ----------------------------------------------------

ZUKRDeleteDocument::ZUKRDeleteDocument(const wchar_t* company, const wchar_t* name, const wchar_t* version,
                                       const wchar_t* documentId)
    : ZUKRPhotoServiceBase(company, name, version), command(CDeleteDocumentCmd(zukr::WcharToWide(documentId))) {}
ZUKRDeleteDocument::ZUKRDeleteDocument(const ZUKRDeleteDocument& other) = default;
ZUKRDeleteDocument& ZUKRDeleteDocument::operator=(const ZUKRDeleteDocument& other) = default;
ZUKRDeleteDocument::~ZUKRDeleteDocument() = default;

int ZUKRDeleteDocument::_PreCall() {
  const int code = ZUKRPhotoServiceBase::_PreCall();
  if (code != 0) return code;
  return command->documentId.empty() ? 666 : 0;
}
int ZUKRDeleteDocument::_Call() {
  return Access::Exchange(*this, "ZUKRDeleteDocument", *command, RestMethod::Delete, nullptr);
}

}  // namespace ZUKR_PhotoService
