#include "internal/camera_settings.h"

#include <glib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// The whole of a regular file. Anything else (a pipe, a device, a directory, a socket) is
// refused unread: opened without O_NONBLOCK, a pipe nobody writes to would block set-up for ever.
enum class Read { ok, missing, failed };

Read readRegularFile(const char* path, std::string& text) {
	const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) return errno == ENOENT ? Read::missing : Read::failed;
	struct stat status;
	bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
	char buffer[4096];
	while (ok) {
		const ssize_t got = read(fd, buffer, sizeof buffer);
		if (got < 0 && errno == EINTR) continue;
		if (got <= 0) {
			ok = got == 0;
			break;
		}
		text.append(buffer, size_t(got));
	}
	close(fd);
	return ok ? Read::ok : Read::failed;
}

}  // namespace

StoredCameraSettings loadStoredCameraSettings(const std::string& key) {
	StoredCameraSettings settings;
	// GLib takes a relative XDG_CONFIG_HOME as it is; the base-directory rules ignore it as invalid.
	const gchar* configHome = g_get_user_config_dir();
	g_autofree gchar* config =
	    g_path_is_absolute(configHome) ? g_strdup(configHome) : g_build_filename(g_get_home_dir(), ".config", nullptr);
	// The build's name, not argv[0]: another name would lose the settings, ".." would leave the folder.
	g_autofree gchar* path = g_build_filename(config, KELVARA_APP_NAME, "preferences.ini", nullptr);
	std::string text;
	const Read read = readRegularFile(path, text);
	g_autoptr(GKeyFile) file = g_key_file_new();
	if (read == Read::missing) {
		settings.status = StoredCameraSettings::none;
	} else if (read == Read::failed ||
	           !g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_NONE, nullptr)) {
		settings.status = StoredCameraSettings::unreadable;
	} else if (g_key_file_has_group(file, key.c_str())) {
		settings.status = StoredCameraSettings::found;
		g_auto(GStrv) names = g_key_file_get_keys(file, key.c_str(), nullptr, nullptr);
		for (gchar** name = names; name && *name; ++name) {
			g_autofree gchar* value = g_key_file_get_value(file, key.c_str(), *name, nullptr);
			settings.controls.emplace_back(*name, value ? value : "");
		}
	}
	return settings;
}
