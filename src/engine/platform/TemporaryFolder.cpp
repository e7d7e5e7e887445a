/*
 * Makes a uniquely named folder with `mkdtemp`, which fills in the six X's in place, and ignores
 * errors when removing it, as destructors must not throw.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pawvale-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "No temporary folder can be made");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
