#pragma once

#include "engine/io/Files.h"

/// The user's folders, by the desktop's conventions. Each throws when there is no home folder.
namespace huevella::UserFolders {

Path Data();
Path Cache();
Path Pictures();

}  // namespace huevella::UserFolders
