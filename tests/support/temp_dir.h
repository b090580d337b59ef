// A folder under $TMPDIR (or /tmp) that exists for the lifetime of the object.
// Tests use it for registries, config homes and plugin links they must not share.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::string& path() const { return path_; }

private:
	std::string path_;
};

}  // namespace testsupport
