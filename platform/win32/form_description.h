// The form description that the Windows program keeps in its resources: a
// small text format of our own, pixel-exact at its design resolution. The
// first object is the form, the others its components in creation order:
//
//   Form1: TForm1          an object: its name and class, at the line's start
//     Left 275             a property: its name and value, indented
//     Caption "Form1"      strings in double quotes, UTF-8, \" and \\ escaped
//
// Lines starting with "#" are comments.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct FormObject {
  std::string name;
  std::string class_name;
  std::map<std::string, std::string> properties;  // strings without their quotes

  // A property's value; throws EResNotFound when it is missing, and
  // EConvertError when an integer property does not convert.
  const std::string& Text(const std::string& property) const;
  int Integer(const std::string& property) const;
  bool Has(const std::string& property) const { return properties.count(property) != 0; }
};

struct FormDescription {
  FormObject form;
  std::vector<FormObject> components;
};

// Throws EConvertError, naming the line, for text that is no form description.
FormDescription ParseFormDescription(std::string_view text);
