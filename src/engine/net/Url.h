#pragma once

#include <string>
#include <string_view>

namespace huevella::Url {

/// True for an absolute http or https address.
bool IsWebAddress(std::string_view url);

/// Makes the text fit to be a value in a query: all but letters, digits and "-_.~" becomes "%xx".
std::string Escape(std::string_view text);

/// Undoes that, and reads "+" as a space. A "%" that begins no escape stays.
std::string Unescape(std::string_view text);

}  // namespace huevella::Url
