// Base classes of every exported operation and the Call protocol.
#pragma once

#include <memory>
#include <string>

#include "ZUKRComm_export.h"

// One 8-bit text member of an operation object, in the ANSI code page (Windows-1252).
using ZUKRString = std::string;

// An owned, deep-copied member: null until first assigned, copied with its
// contents so that a copy never shares storage with its source.
template <class T>
class ZUKROwned {
 public:
  ZUKROwned() = default;
  explicit ZUKROwned(T value) : p_(new T(std::move(value))) {}
  ZUKROwned(const ZUKROwned& other) : p_(other.p_ ? new T(*other.p_) : nullptr) {}
  ZUKROwned(ZUKROwned&&) noexcept = default;
  ZUKROwned& operator=(const ZUKROwned& other) {
    if (this != &other) p_.reset(other.p_ ? new T(*other.p_) : nullptr);
    return *this;
  }
  ZUKROwned& operator=(ZUKROwned&&) noexcept = default;
  ~ZUKROwned() = default;

  T* get() const { return p_.get(); }
  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { p_.reset(); }
  // The member itself, created empty when it is still null.
  T& emplace() {
    if (!p_) p_.reset(new T());
    return *p_;
  }

 private:
  std::unique_ptr<T> p_;
};

using ZUKRText = ZUKROwned<ZUKRString>;

class ZUKRestClient;

class ZUKRCOMM_EXPORT ZUKRBase {
 public:
  ZUKRBase();
  ZUKRBase(const ZUKRBase& other);
  ZUKRBase& operator=(const ZUKRBase& other);
  virtual ~ZUKRBase();

 protected:
  // Setter contract: create the member on first assignment, null reads as empty.
  bool _AssignMember(ZUKRText& member, const char* text);
  // Host wide text (UTF-32 wchar_t) converted to the ANSI code page.
  bool _AssignMember(ZUKRText& member, const wchar_t* text);
  // Library wide text (the REST SDK's string, UTF-8 on Linux) converted to the ANSI code page.
  bool _AssignFromWide(ZUKRText& member, const std::string& wide);
  unsigned int _LengthMember(const ZUKRText& member) const;
  // Fills tmpStr from library wide text and returns its buffer (the const char* getters).
  const char* _TmpText(const std::string& wide);
  // The same for a text that may be missing (an answer's field): null stays null.
  const char* _TmpText(const std::string* wide);
  // The wide-text getters' answer (UTF-32 wchar_t): a copy the object keeps until its next
  // wide getter call; null stays null.
  const wchar_t* _TmpWideText(const std::string& wide);
  const wchar_t* _TmpWideText(const std::string* wide);

  ZUKRText tmpStr;
  ZUKROwned<std::wstring> tmpWideStr;
};

class ZUKRCOMM_EXPORT ZUKRestBase : public ZUKRBase {
 public:
  ZUKRestBase();
  ZUKRestBase(const ZUKRestBase& other);
  ZUKRestBase& operator=(const ZUKRestBase& other);
  ~ZUKRestBase() override;

  virtual int Call();

  int HttpStatus() const;
  const char* ReasonPhrase() const;
  int ReasonToError();
  static const char* GetErrorText(int code, unsigned short language);

 protected:
  virtual bool _UsesToken();
  virtual int _Call();
  virtual int _PreCall();
  virtual int _ReInitBaseUri(int error);
  virtual int _HandleErrors(int error);

  // Replaces the operation's REST client object (the old one is released).
  void _SetClient(ZUKRestClient* newClient);

  // The operation's REST client object; a copy starts without one.
  std::unique_ptr<ZUKRestClient> client;
  int httpStatus = 0;
  ZUKRText reasonPhrase;
};

class ZUKRCOMM_EXPORT ZUKRestApiToken : public ZUKRestBase {
 public:
  ZUKRestApiToken();
  ZUKRestApiToken(const ZUKRestApiToken& other);
  ZUKRestApiToken& operator=(const ZUKRestApiToken& other);
  ~ZUKRestApiToken() override;

  bool SetApiToken(const char* token);

 protected:
  virtual int _CreateClient() = 0;
  int _PreCall() override;

  ZUKRText apiToken;
};

class ZUKRCOMM_EXPORT ZUKRestProgramData : public ZUKRestApiToken {
 public:
  ZUKRestProgramData();
  ZUKRestProgramData(const ZUKRestProgramData& other);
  ZUKRestProgramData& operator=(const ZUKRestProgramData& other);
  ~ZUKRestProgramData() override;

  bool SetProgramName(const char* name);
  bool SetProgramVersion(const char* version);

 protected:
  int _PreCall() override;

  ZUKRText programName;
  ZUKRText programVersion;
};
