// The special members of an operation class derived from ZUKRCredentialOperation
// (include/ZUKRCredentialOperation.h): the constructor names the service's INI section and
// directory id, copies and destruction are the members' own. Used at namespace scope in the
// class's namespace, followed by ";".
#pragma once

#define ZUKR_CREDENTIAL_OPERATION_MEMBERS(Class, section, serviceId) \
  Class::Class() : ZUKRCredentialOperation(section, serviceId) {}    \
  Class::Class(const Class& other) = default;                        \
  Class& Class::operator=(const Class& other) = default;             \
  Class::~Class() = default
