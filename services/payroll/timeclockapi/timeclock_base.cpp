// The service base of the time-clock namespace: settings, the validation-error list with
// its getters and composed texts, the client with token and program headers, and the one
// course of every _Call.
#include "services/payroll/timeclockapi/timeclock_base.h"

#include <exception>

#include "framework/http/rest_client.h"
#include "framework/json/json_readers.h"
#include "framework/json/ordered_json.h"
#include "framework/settings/service_settings.h"
#include "framework/text/field_texts.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace timeclockapi {
namespace {

// Windows-1252 bytes: \xE4 a-diaeresis, \xE5 a-ring, \xD6 O-diaeresis.
constexpr FieldText kFieldTexts[] = {
    {1, "Obligatoriskt v\xE4rde"},
    {20, "T o m dag m\xE5ste vara mellan 0-31"},
    {21, "Perioden m\xE5ste vara 0-12"},
    {0, "OK."},
};

// The type tests must come first, because as_number throws on a value that is no number. The
// number 0 passes; the text "0" and a 0.0 held as a double do not.
bool IsNumberZero(const web::json::value& value) {
  return value.is_number() && value.as_number().is_integral() && value.as_number().to_int64() == 0;
}

// Every member of an "errors" object whose value is a list is one entry.
void AppendErrors(ZUKR_TimeClockApi::CValidationErrorList& list, const web::json::value& id,
                  const web::json::value& errors) {
  // as_object throws when "errors" is not an object, which the callers catch. Members whose value
  // is not a list are passed over. Entries appended before a throw stay in the list.
  for (const auto& member : errors.as_object())
    if (member.second.is_array()) list.entries.push_back(MakeValidationError(id, member.first, member.second));
}

// Builds the entry that carries the whole answer as text. Its id, key and field errors stay empty,
// so readers tell it apart by the flag.
ZUKR_TimeClockApi::CValidationError CompleteTextEntry(const std::string& text) {
  ZUKR_TimeClockApi::CValidationError entry;
  entry.isCompleteErrorText = true;
  entry.completeErrorText = text;
  return entry;
}

}  // namespace

// Each field error adds two lines, and each line starts with its break. An error key "Required"
// with the value "5" gives "\r\nError: Required\r\nAttemptedValue: 5". An entry without field
// errors gives an empty text.
std::string ComposeFieldErrors(const ZUKR_TimeClockApi::CValidationError& entry) {
  std::string text;
  for (const ZUKR_TimeClockApi::CFieldError& error : entry.fieldErrors)
    text += "\r\nError: " + error.errorKey + "\r\nAttemptedValue: " + error.attemptedValue;
  return text;
}

// Forms one paragraph, set off by the blank line it starts with. Label "EmployeeUserGuid", id "a1"
// and key "Hours" give "EmployeeUserGuid: a1", then "Key: Hours " and the field errors on the
// lines below.
std::string DescribeEntry(const std::string& label, const ZUKR_TimeClockApi::CValidationError& entry) {
  return "\r\n\r\n" + label + ": " + entry.id + "\r\nKey: " + entry.key + " " + ComposeFieldErrors(entry);
}

// The attempted value may come as text or as a number and is kept as text either way. When it is
// missing or of another type, such as null, a boolean or an object, it stays empty and the error
// key is still kept.
ZUKR_TimeClockApi::CFieldError ParseFieldError(const web::json::value& object) {
  ZUKR_TimeClockApi::CFieldError error;
  error.errorKey = ReadJsonString(object, U("errorKey"));
  const web::json::value* attempted = FindJsonField(object, U("attemptedValue"));
  if (attempted && attempted->is_string())
    error.attemptedValue = attempted->as_string();
  else if (attempted && attempted->is_number())
    error.attemptedValue = std::to_string(JsonNumberAsInt(*attempted));
  return error;
}

// Turns one member of an "errors" object into an entry: the member's name becomes the key, each
// list element a field error. The number 0 is the caller's mark for "no id known" and leaves the
// id empty. The entry is returned only when complete, so a throw adds nothing half-read to the
// list.
ZUKR_TimeClockApi::CValidationError MakeValidationError(const web::json::value& id, const utility::string_t& key,
                                                        const web::json::value& array) {
  ZUKR_TimeClockApi::CValidationError entry;
  // An id that is neither the number 0 nor a text throws here, as the answer then names no record.
  if (!IsNumberZero(id)) entry.id = id.as_string();
  entry.key = key;
  for (const web::json::value& element : array.as_array()) entry.fieldErrors.push_back(ParseFieldError(element));
  return entry;
}

// Reads two forms of answer: one object with "errors", or a list of items that each have a "model"
// and "errors". The type tests let at most one of them apply. Answers of neither form still give
// one entry, the complete text, so the list is never empty after a normal return.
void ParseErrorBody(ZUKR_TimeClockApi::CValidationErrorList& list, const web::json::value& answer) {
  list.entries.clear();
  web::json::value id = web::json::value::number(0);
  const std::string completeText = answer.serialize();

  try {
    // This form names no record, so its entries get the starting id 0 and thus an empty id.
    if (answer.is_object() && answer.size() > 0) {
      const web::json::value* errors = FindJsonField(answer, U("errors"));
      if (errors) AppendErrors(list, id, *errors);
    }
  } catch (const web::json::json_exception&) {
    // an "errors" that is no object ends this form; what was read stays
  }

  try {
    if (answer.is_array() && answer.size() > 0) {
      for (const web::json::value& item : answer.as_array()) {
        const web::json::value* model = FindJsonField(item, U("model"));
        if (model) {
          // The first of the two members in the answer's order wins: {"userId":"u1","id":"7"}
          // gives "u1". This is why Exchange parses error answers in text order.
          for (const auto& member : model->as_object()) {
            if (member.first == U("id") || member.first == U("userId")) {
              id = member.second;
              break;
            }
          }
        }
        // Needs its own try inside the loop. With the outer one alone, a single unreadable item
        // would end the reading of all items after it.
        try {
          const web::json::value* errors = FindJsonField(item, U("errors"));
          if (errors) AppendErrors(list, id, *errors);
        } catch (const web::json::json_exception&) {
          // the rest of this item is dropped; the next item is read
        }
      }
    }
  } catch (const web::json::json_exception&) {
    // a "model" that is no object ends the list form
  }

  // Added last and outside both tries, so the raw answer is kept even when nothing else could be
  // read. It counts as an entry: an object with two error lists gives three entries.
  list.entries.push_back(CompleteTextEntry(completeText));
}

// Reads only a list of items, and tests types before each access instead of catching exceptions.
// An answer that is no list gives just the complete text.
void ParseScheduleErrorBody(ZUKR_TimeClockApi::CValidationErrorList& list, const web::json::value& answer,
                            const std::string& label) {
  list.entries.clear();
  // The label stays with the list, where GetErrorDescription later uses it in front of each id.
  list.idLabel = label;
  const std::string completeText = answer.serialize();
  // What can be read is kept: a schedule without an external id or name is still named by
  // what it has, and one item that cannot be read does not hide the others.
  if (answer.is_array()) {
    for (const web::json::value& item : answer.as_array()) {
      const web::json::value* valid = FindJsonField(item, U("isValid"));
      // Only an item whose "isValid" is the boolean false goes on. One with true, with another
      // type or without the member is skipped.
      if (!valid || !valid->is_boolean() || valid->as_bool()) continue;
      std::string id;
      const web::json::value* model = FindJsonField(item, U("model"));
      // External id "E7" and name "Night" give "E7 (Night)". Without a model object the id stays
      // empty, but the item's errors are still read.
      if (model && model->is_object())
        id = ReadJsonString(*model, U("externalId")) + " (" + ReadJsonString(*model, U("name")) + ")";
      const web::json::value* errors = FindJsonField(item, U("errors"));
      if (!errors || !errors->is_object()) continue;
      for (const auto& member : errors->as_object()) {
        if (!member.second.is_array()) continue;
        ZUKR_TimeClockApi::CValidationError entry;
        entry.id = id;
        entry.key = member.first;
        for (const web::json::value& element : member.second.as_array())
          entry.fieldErrors.push_back(ParseFieldError(element));
        // One entry per error list, so a schedule with two faulty fields appears twice under the
        // same id. An empty list still gives an entry, with a key and no field errors.
        list.entries.push_back(std::move(entry));
      }
    }
  }
  list.entries.push_back(CompleteTextEntry(completeText));
}

// Needs a client in the operation, as it is dereferenced without a test; the operation's _PreCall
// and _CreateClient come before this. Returns 0 for a 2xx answer that was read or need not be, the
// runner's own code when the run failed, 898 for an unreadable success body, and otherwise the
// result of ReasonToError.
int Access::Exchange(ZUKR_TimeClockApi::CTCBase& operation, const char* context, const Runner& runner,
                     JsonCommand& command, const std::function<void()>& clear,
                     const std::function<void(const web::json::value&)>& read, const ErrorParser& parseErrors,
                     SuccessBody successBody) {
  const utility::string_t path = command.GetPath();
  AnswerCourse course(context, operation.serviceUrl.baseUrl.get(), path);
  // Has to be set before the run, since the run is what receives the body.
  if (successBody == SuccessBody::NotRead) course.Response().RouteBody(DiscardBodyOfSuccess());
  int code = runner.run(course.Context(), course.Response(), *operation.client, command, path,
                        operation.serviceUrl.baseUrl.get(), runner.label);
  // Here no status has been stored by this call and no error list is built, so the code returned
  // is all the caller gets.
  if (code != 0) return code;

  // Status and reason are stored for every answer before the body is looked at, so they are
  // available even when the body turns out to be unreadable.
  if (IsSuccessStatus(course.Store(operation.httpStatus, operation.reasonPhrase))) {
    // The earlier result is dropped only once a 2xx has arrived; a failed call leaves it in place.
    // It is dropped before parsing, so after an 898 the old result is gone too.
    if (clear) clear();
    if (successBody == SuccessBody::NotRead) return 0;
    if (successBody == SuccessBody::JsonInTextOrder) {
      web::json::value body;
      // Parsing and reading have separate try blocks because only the second has a body to put in
      // the log. Both failures end in 898.
      try {
        body = ExtractJsonInTextOrder(course.Response());
      } catch (const std::exception& error) {
        course.LogFailure(" [extract_json]", error);
        return 898;
      }
      try {
        if (read) read(body);
        return 0;
      } catch (const std::exception& error) {
        course.LogFailure(" [extract_json]", error, &body);
        return 898;
      }
    }
    // With no read function the body is still parsed, so a success answer that is not JSON does
    // not pass unnoticed.
    return course.ParseSuccess([&read](const web::json::value& body) {
      if (read) read(body);
    });
  }

  // The error answer is read with its members in the answer's order: the order of the
  // entries and which id member comes first depend on it.
  try {
    const web::json::value body = ExtractJsonInTextOrder(course.Response());
    // Filled locally and handed over only when the parser has finished. If it throws, the
    // operation's list is left as it was, which after CTCBase::_PreCall means none.
    ZUKR_TimeClockApi::CValidationErrorList list;
    parseErrors(list, body);
    operation.validationErrors = ZUKROwned<ZUKR_TimeClockApi::CValidationErrorList>(std::move(list));
  } catch (const std::exception& error) {
    // An unreadable error body is only logged. The call still fails with the code from
    // ReasonToError, just without validation errors.
    course.LogFailure(" [extract_error]", error);
  }
  return operation.ReasonToError();
}

}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

// ---- ZUKRTCAPIMiscFunc -------------------------------------------------------

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRTCAPIMiscFunc, kIniSection);

const char* ZUKRTCAPIMiscFunc::GetFieldErrorText(int code, unsigned short language) {
  return zukr::LookupFieldText<ZUKRTCAPIMiscFunc>(kFieldTexts, code, language);
}

// ---- ZUKRReturnsErrorInfo ----------------------------------------------------

ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo() : serviceUrl(kIniSection, kServiceId) {}
ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo& ZUKRReturnsErrorInfo::operator=(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo::~ZUKRReturnsErrorInfo() = default;

// Gives null when the last call left no error list. The getters below build on this and turn null
// into their own empty answer: nullptr, false or 0.
const CValidationError* ZUKRReturnsErrorInfo::_Entry(unsigned int i) const {
  return validationErrors ? zukr::EntryAt(&validationErrors->entries, i) : nullptr;
}

// Null when either the entry or the field error in it is not there, so callers need one test for
// both indexes.
const CFieldError* ZUKRReturnsErrorInfo::_FieldError(unsigned int i, unsigned int j) const {
  const CValidationError* entry = _Entry(i);
  return entry ? zukr::EntryAt(&entry->fieldErrors, j) : nullptr;
}

// Puts the text into the object's one temporary string and returns a pointer into it. The next
// getter that returns text on the same object overwrites it, so a caller must copy the result of
// GetErrorId before asking for the key.
const char* ZUKRReturnsErrorInfo::_Tmp(const std::string& text) {
  ZUKRString* tmp = GetTmpStr();
  zukr::AssignFromWide(*tmp, text);
  return tmp->c_str();
}

// Includes the entry with the complete answer text, so a loop over the entries should test
// IsCompleteErrorText.
unsigned int ZUKRReturnsErrorInfo::GetNumberOfValidationErrors() {
  return validationErrors ? static_cast<unsigned int>(validationErrors->entries.size()) : 0u;
}

// False also when there is no such entry.
bool ZUKRReturnsErrorInfo::IsCompleteErrorText(unsigned int i) {
  const CValidationError* entry = _Entry(i);
  return entry && entry->isCompleteErrorText;
}

// Null means there is no such entry; an empty text means the entry exists but names no record.
const char* ZUKRReturnsErrorInfo::GetErrorId(unsigned int i) {
  const CValidationError* entry = _Entry(i);
  return entry ? _Tmp(entry->id) : nullptr;
}

const char* ZUKRReturnsErrorInfo::GetValidationError_Key(unsigned int i) {
  const CValidationError* entry = _Entry(i);
  return entry ? _Tmp(entry->key) : nullptr;
}

// All field errors of the entry in one text, starting with a line break. For the complete-text
// entry the result is an empty text, as it has no field errors.
const char* ZUKRReturnsErrorInfo::GetValidationError_Message(unsigned int i) {
  const CValidationError* entry = _Entry(i);
  return entry ? _Tmp(ComposeFieldErrors(*entry)) : nullptr;
}

// 0 can mean a missing entry as well as one without field errors.
unsigned int ZUKRReturnsErrorInfo::GetValidationError_NumberOfErrors(unsigned int i) {
  const CValidationError* entry = _Entry(i);
  return entry ? static_cast<unsigned int>(entry->fieldErrors.size()) : 0u;
}

const char* ZUKRReturnsErrorInfo::GetValidationError_ErrorKey(unsigned int i, unsigned int j) {
  const CFieldError* error = _FieldError(i, j);
  return error ? _Tmp(error->errorKey) : nullptr;
}

// An empty text is also what a value of a type other than text or number leaves here.
const char* ZUKRReturnsErrorInfo::GetValidationError_AttemptedValue(unsigned int i, unsigned int j) {
  const CFieldError* error = _FieldError(i, j);
  return error ? _Tmp(error->attemptedValue) : nullptr;
}

// Composes a report of the whole list: a heading, a paragraph for each keyed entry, and the
// complete answer text at the end. Returns null when there are no errors to describe.
const char* ZUKRReturnsErrorInfo::GetErrorDescription() {
  if (!validationErrors || validationErrors->entries.empty()) return nullptr;
  // The conditional yields a temporary string in both cases, and binding it to a const reference
  // keeps it alive to the end of the method.
  const std::string& label =
      validationErrors->idLabel.empty() ? std::string("EmployeeUserGuid") : validationErrors->idLabel;
  std::string text = "ValidationErrors:";
  const CValidationError* complete = nullptr;
  for (const CValidationError& entry : validationErrors->entries) {
    if (entry.isCompleteErrorText) {
      // Set aside so that it comes last wherever it stands in the list. The pointer stays valid
      // because the list is not changed during the loop.
      complete = &entry;
      continue;
    }
    text += DescribeEntry(label, entry);
  }
  if (complete) text += "\r\n\r\nComplete error description:\r\n" + complete->completeErrorText;
  return _Tmp(text);
}

const char* ZUKRReturnsErrorInfo::GetFieldErrorText(int code, unsigned short language) {
  return ZUKRTCAPIMiscFunc::GetFieldErrorText(code, language);
}

// Returns the string by value, so unlike GetValidationError_Message it leaves the temporary string
// untouched and the result outlives the next getter call.
ZUKRString ZUKRReturnsErrorInfo::GetValidationError_Message_sub(unsigned int i) {
  const CValidationError* entry = _Entry(i);
  return entry ? zukr::WideToAnsi(ComposeFieldErrors(*entry)) : ZUKRString();
}

// The HTTP status itself serves as the error code: a 404 gives 404.
int ZUKRReturnsErrorInfo::TCErrorCodeToError() { return GetHttpStatus(); }
// This and the next two methods pass through to serviceUrl, which holds the base URL that
// _CreateClient and Exchange use.
int ZUKRReturnsErrorInfo::_PreCreateClient() { return serviceUrl._PreCreateClient(); }
void ZUKRReturnsErrorInfo::_InitBaseUrl() { serviceUrl._InitBaseUrl(); }
int ZUKRReturnsErrorInfo::_ReInitBaseUrl(int error) { return serviceUrl._ReInitBaseUrl(error); }

// ---- CTCBase -----------------------------------------------------------------

CTCBase::CTCBase() = default;
CTCBase::CTCBase(const CTCBase& other) = default;
CTCBase& CTCBase::operator=(const CTCBase& other) = default;
CTCBase::~CTCBase() = default;

ZUKRString* CTCBase::GetTmpStr() { return tmpStr.get(); }
int CTCBase::GetHttpStatus() { return httpStatus; }
bool CTCBase::UsesToken() { return _UsesToken(); }
int CTCBase::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CTCBase::_PreCall() {
  // Dropped before any check, so that a refused call leaves no errors of the call before.
  validationErrors.reset();
  // ZUKRestProgramData checks name and version (994, 993), makes the client and resets the status.
  return ZUKRestProgramData::_PreCall();
}

// The base URL step must succeed first; its error code is returned and no client is made. URL and
// token are converted at this moment, so the client is built from the values they have now.
int CTCBase::_CreateClient() {
  int result = _PreCreateClient();
  if (result != 0) return result;
  auto* newClient = new ZUKRestClient(zukr::ToWideString(serviceUrl.baseUrl), ZUKR_TC_PATH_PREFIX,
                                      zukr::ToWideString(apiToken), U(""), U(""));
  // Program name and version are set before the client is handed to the operation, so it is never
  // installed without them.
  newClient->programName = zukr::ToWideString(programName);
  newClient->programVersion = zukr::ToWideString(programVersion);
  _SetClient(newClient);
  return 0;
}

}  // namespace ZUKR_TimeClockApi
