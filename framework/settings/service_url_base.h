// The definitions of a namespace's base class that holds only its service's base URL
// (a ZUKRServiceUrl member named service): the constructor names the INI section and the
// directory id, copies and destruction are the member's own, and the three base-URL steps
// forward to it. Used at namespace scope in the class's namespace, followed by ";".
#pragma once

#define ZUKR_SERVICE_URL_BASE_IMPL(Class, section, serviceId)                    \
  Class::Class() : service(section, serviceId) {}                                \
  Class::Class(const Class& other) = default;                                    \
  Class& Class::operator=(const Class& other) = default;                         \
  Class::~Class() = default;                                                     \
  int Class::_PreCreateClient() { return service._PreCreateClient(); }           \
  void Class::_InitBaseUrl() { service._InitBaseUrl(); }                         \
  int Class::_ReInitBaseUrl(int error) { return service._ReInitBaseUrl(error); } \
  static_assert(true, "")
