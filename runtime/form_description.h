// A form description: a small text format of our own, pixel-exact at its
// design resolution, from which the layers that build their forms at run
// time (Windows from its resources, the browser and the headless layer from
// the program's own copy) make them. The first object is the form, the
// others its components in creation order:
//
//   Form1: TForm1          an object: its name and class, at the line's start
//     Left 275             a property: its name and value, indented
//     Caption "Form1"      strings in double quotes, UTF-8, \" and \\ escaped
//
// Lines starting with "#" are comments. A reader marks each property it
// reads, so that one it never asks for (a typo such as "OnClik") is an
// error, not a silent no-op.
#pragma once

#include "runtime/exceptions.h"

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct FormObject {
  std::string name;
  std::string class_name;
  std::map<std::string, std::string> properties;  // strings without their quotes

  // A property's value, marked as read; throws EResNotFound when it is
  // missing, EConvertError when an integer does not convert, and
  // EReadError when a truth value is neither True nor False.
  const std::string& Text(const std::string& property) const;
  int Integer(const std::string& property) const;
  bool Boolean(const std::string& property) const;
  bool Has(const std::string& property) const { return properties.count(property) != 0; }

  // Marks a property as read whose value this reader has no use for (a
  // setting that means nothing on its platform); throws EResNotFound when
  // it is missing. AcceptIfPresent: the same for one that may be left out.
  void Accept(const std::string& property) const { Text(property); }
  void AcceptIfPresent(const std::string& property) const {
    if (Has(property)) Accept(property);
  }

  // Reads a setting whose value must be one of those the program's forms
  // take; throws EReadError naming the object, the property and the value
  // otherwise. Returns the value read.
  const std::string& OneOf(const std::string& property, std::initializer_list<std::string_view> accepted) const;

  // Throws EReadError naming the object and the first property that no
  // reader has asked for.
  void CheckEveryPropertyRead() const;

private:
  mutable std::set<std::string> read_;
};

struct FormDescription {
  FormObject form;
  std::vector<FormObject> components;
};

// Throws EConvertError, naming the line, for text that is no form description.
FormDescription ParseFormDescription(std::string_view text);
