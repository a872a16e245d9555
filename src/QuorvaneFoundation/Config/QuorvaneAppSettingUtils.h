#pragma once

#include "QuorvaneFoundation/Config/QuorvaneAppSettings.h"
#include "engine/async/Routine.h"

namespace QuorvaneFoundation::QuorvaneAppSettingUtils {

/// Scrambles or unscrambles UTF-8 text: each of its UTF-16 units is XORed with the next one of the
/// repeated code. It only keeps the ids from being read at a glance. An empty code changes nothing.
std::string XorEncodeString(std::string_view data, std::string_view code);

/// The members of a JSON object that have both a name and a text.
AdUnitDictionary ParseAdUnitDictionary(const nlohmann::json& token);

/// The value at a path of member names such as "admob/banner"; null when there is none.
const nlohmann::json& MemberAt(const nlohmann::json& document, std::string_view path);
/// The text or number there; empty for anything else.
std::string TextAt(const nlohmann::json& document, std::string_view path);

/// Runs `FetchRuntimeData`, unless the address or the code is empty.
huevella::Routine LoadAndXorEncodeRuntimeDataCoroutine(std::string runtimeUrl,
                                                       std::string runtimeCode,
                                                       float timeoutSeconds);

/// Downloads the ad-id document, puts it into use and stores it for later runs. One that is late
/// or not valid changes nothing.
huevella::Routine FetchRuntimeData(std::string url, std::string runtimeCode, float timeoutSeconds);

}  // namespace QuorvaneFoundation::QuorvaneAppSettingUtils
