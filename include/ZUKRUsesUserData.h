// Bases of the operations that log in with a user name and a remembered password.
#pragma once

#include "ZUKRBase.h"

class ZUKRCOMM_EXPORT ZUKRUsesUserData : public ZUKRestBase {
 public:
  ZUKRUsesUserData();
  ZUKRUsesUserData(const ZUKRUsesUserData& other);
  ZUKRUsesUserData& operator=(const ZUKRUsesUserData& other);
  ~ZUKRUsesUserData() override;

  bool SetUsername(const char* name);
  // Protects the password for the current user and keeps it for the process;
  // with remember it is also kept for later processes. An empty password removes it.
  // False without a user name, when the password cannot be protected, and when it
  // is to be remembered but the user's store cannot be read.
  bool SetPassword(const char* password, bool remember);
  bool RemovePassword();

 protected:
  bool _UsesToken() override;
  int _PreCall() override;
  int _HandleErrors(int error) override;

  ZUKRText username;
  // The protected password of the user name, as loaded by the last _PreCall.
  ZUKROwned<std::string> protectedPassword;
};

class ZUKRCOMM_EXPORT ZUKRUsesCredentials : public ZUKRUsesUserData {
 public:
  ZUKRUsesCredentials();
  ZUKRUsesCredentials(const ZUKRUsesCredentials& other);
  ZUKRUsesCredentials& operator=(const ZUKRUsesCredentials& other);
  ~ZUKRUsesCredentials() override;

  bool SetCustomerId(const char* id);

 protected:
  int _PreCall() override;

  ZUKRText customerId;
};
