// A table-driven check of a paged list's row getters (and of the lists inside a row): each getter is listed with its
// JSON key, one answer of two rows is made from the table, and every getter must read its own key with its own type
// (row 0), give the empty value for a key of another JSON type (row 1) and its empty value past the end (row 2).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quillo_test {

template <class List>
struct RowGetter {
  std::string key;  // "Parent/Key" for a key of a nested object
  const char* (List::*text)(unsigned int) = nullptr;
  int (List::*integer)(unsigned int) = nullptr;
  double (List::*real)(unsigned int) = nullptr;
  bool (List::*flag)(unsigned int) = nullptr;
};

template <class List>
RowGetter<List> Getter(std::string key, const char* (List::*getter)(unsigned int)) {
  RowGetter<List> g{std::move(key)};
  g.text = getter;
  return g;
}
template <class List>
RowGetter<List> Getter(std::string key, int (List::*getter)(unsigned int)) {
  RowGetter<List> g{std::move(key)};
  g.integer = getter;
  return g;
}
template <class List>
RowGetter<List> Getter(std::string key, double (List::*getter)(unsigned int)) {
  RowGetter<List> g{std::move(key)};
  g.real = getter;
  return g;
}
template <class List>
RowGetter<List> Getter(std::string key, bool (List::*getter)(unsigned int)) {
  RowGetter<List> g{std::move(key)};
  g.flag = getter;
  return g;
}

// Object 0 holds each key with a value of its own type that no other key has (booleans
// alternate); object 1 holds every key with a value of another type, except the odd
// booleans, which are true there so that a bool getter cannot pass by always giving false.
template <class Getters>
std::string TwoObjects(const Getters& getters, const std::string& extra0, const std::string& extra1) {
  std::string objects[2];
  for (int row = 0; row < 2; ++row) {
    std::map<std::string, std::string> nested;
    std::string& out = objects[row];
    for (std::size_t n = 0; n < getters.size(); ++n) {
      const auto& g = getters[n];
      std::string value;
      if (g.text) value = row == 0 ? "\"" + g.key + "-v\"" : std::to_string(n);
      if (g.integer) value = row == 0 ? std::to_string(100 + n) : "\"7\"";
      if (g.real) value = row == 0 ? std::to_string(n) + ".25" : "\"1.5\"";
      if (g.flag) value = n % 2 == 0 ? (row == 0 ? "true" : "\"true\"") : (row == 0 ? "false" : "true");
      const std::size_t slash = g.key.find('/');
      if (slash == std::string::npos) {
        out += (out.empty() ? "" : ",") + ("\"" + g.key + "\":" + value);
      } else {
        std::string& object = nested[g.key.substr(0, slash)];
        object += (object.empty() ? "" : ",") + ("\"" + g.key.substr(slash + 1) + "\":" + value);
      }
    }
    for (const auto& object : nested) out += ",\"" + object.first + "\":{" + object.second + "}";
    const std::string& extra = row == 0 ? extra0 : extra1;
    if (!extra.empty()) out += "," + extra;
  }
  return "{" + objects[0] + "},{" + objects[1] + "}";
}

// A page of two rows; extra0 and extra1 are more members of row 0 and row 1 ("key":value).
template <class List>
std::string TwoRows(const std::vector<RowGetter<List>>& getters, const std::string& extra0 = "",
                    const std::string& extra1 = "") {
  return R"({"Meta":{"CurrentPage":1},"Data":[)" + TwoObjects(getters, extra0, extra1) + "]}";
}

template <class List>
void ExpectRowGetters(List& list, const std::vector<RowGetter<List>>& getters) {
  ASSERT_EQ(list.GetNumberOfItems(), 2u);
  for (std::size_t n = 0; n < getters.size(); ++n) {
    const RowGetter<List>& g = getters[n];
    SCOPED_TRACE(g.key);
    if (g.text) {
      const char* text = (list.*g.text)(0);
      EXPECT_EQ(std::string(text ? text : "(null)"), g.key + "-v");
      EXPECT_STREQ((list.*g.text)(1), "");
      EXPECT_EQ((list.*g.text)(2), nullptr);
    }
    if (g.integer) {
      EXPECT_EQ((list.*g.integer)(0), static_cast<int>(100 + n));
      EXPECT_EQ((list.*g.integer)(1), 0);
      EXPECT_EQ((list.*g.integer)(2), 0);
    }
    if (g.real) {
      EXPECT_DOUBLE_EQ((list.*g.real)(0), static_cast<double>(n) + 0.25);
      EXPECT_DOUBLE_EQ((list.*g.real)(1), 0.0);
      EXPECT_DOUBLE_EQ((list.*g.real)(2), 0.0);
    }
    if (g.flag) {
      EXPECT_EQ((list.*g.flag)(0), n % 2 == 0);
      EXPECT_EQ((list.*g.flag)(1), n % 2 != 0);
      EXPECT_FALSE((list.*g.flag)(2));
    }
  }
}

// The same for the getters of a list inside a row, taking (row, entry).
template <class List>
struct EntryGetter {
  std::string key;
  const char* (List::*text)(unsigned int, unsigned int) = nullptr;
  int (List::*integer)(unsigned int, unsigned int) = nullptr;
  double (List::*real)(unsigned int, unsigned int) = nullptr;
  bool (List::*flag)(unsigned int, unsigned int) = nullptr;
};

template <class List>
EntryGetter<List> ListGetter(std::string key, const char* (List::*getter)(unsigned int, unsigned int)) {
  EntryGetter<List> g{std::move(key)};
  g.text = getter;
  return g;
}
template <class List>
EntryGetter<List> ListGetter(std::string key, int (List::*getter)(unsigned int, unsigned int)) {
  EntryGetter<List> g{std::move(key)};
  g.integer = getter;
  return g;
}
template <class List>
EntryGetter<List> ListGetter(std::string key, double (List::*getter)(unsigned int, unsigned int)) {
  EntryGetter<List> g{std::move(key)};
  g.real = getter;
  return g;
}
template <class List>
EntryGetter<List> ListGetter(std::string key, bool (List::*getter)(unsigned int, unsigned int)) {
  EntryGetter<List> g{std::move(key)};
  g.flag = getter;
  return g;
}

// A member "key":[entry 0, entry 1] for a row.
template <class List>
std::string TwoEntries(const std::string& key, const std::vector<EntryGetter<List>>& getters) {
  return "\"" + key + "\":[" + TwoObjects(getters, "", "") + "]";
}

// Entries 0 and 1 of the row as TwoEntries made them, entry 2 and a row past the end empty.
template <class List>
void ExpectEntryGetters(List& list, unsigned int row, const std::vector<EntryGetter<List>>& getters) {
  const unsigned int past = list.GetNumberOfItems();
  for (std::size_t n = 0; n < getters.size(); ++n) {
    const EntryGetter<List>& g = getters[n];
    SCOPED_TRACE(g.key);
    if (g.text) {
      const char* text = (list.*g.text)(row, 0);
      EXPECT_EQ(std::string(text ? text : "(null)"), g.key + "-v");
      EXPECT_STREQ((list.*g.text)(row, 1), "");
      EXPECT_EQ((list.*g.text)(row, 2), nullptr);
      EXPECT_EQ((list.*g.text)(past, 0), nullptr);
    }
    if (g.integer) {
      EXPECT_EQ((list.*g.integer)(row, 0), static_cast<int>(100 + n));
      EXPECT_EQ((list.*g.integer)(row, 1), 0);
      EXPECT_EQ((list.*g.integer)(row, 2), 0);
      EXPECT_EQ((list.*g.integer)(past, 0), 0);
    }
    if (g.real) {
      EXPECT_DOUBLE_EQ((list.*g.real)(row, 0), static_cast<double>(n) + 0.25);
      EXPECT_DOUBLE_EQ((list.*g.real)(row, 1), 0.0);
      EXPECT_DOUBLE_EQ((list.*g.real)(row, 2), 0.0);
      EXPECT_DOUBLE_EQ((list.*g.real)(past, 0), 0.0);
    }
    if (g.flag) {
      EXPECT_EQ((list.*g.flag)(row, 0), n % 2 == 0);
      EXPECT_EQ((list.*g.flag)(row, 1), n % 2 != 0);
      EXPECT_FALSE((list.*g.flag)(row, 2));
      EXPECT_FALSE((list.*g.flag)(past, 0));
    }
  }
}

}  // namespace quillo_test
