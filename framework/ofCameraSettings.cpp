/*
 * Loads one group of the preferences file into name and value pairs and frees the GLib objects
 * before returning. A missing file or group leaves the status at none, while another load failure,
 * such as a syntax error, gives unreadable.
 */
#include "ofCameraSettings.h"

#include <glib.h>

#include <cerrno>

ofCameraSettings ofLoadCameraSettings(const std::string& key) {
	ofCameraSettings settings;
	gchar* path = g_build_filename(g_get_user_config_dir(), program_invocation_short_name, "preferences.ini", nullptr);
	GKeyFile* file = g_key_file_new();
	GError* error = nullptr;
	if (!g_key_file_load_from_file(file, path, G_KEY_FILE_NONE, &error)) {
		bool missing = g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT);
		settings.status = missing ? ofCameraSettings::none : ofCameraSettings::unreadable;
		g_error_free(error);
	} else if (g_key_file_has_group(file, key.c_str())) {
		// A group without keys still counts as found, with no controls.
		settings.status = ofCameraSettings::found;
		gchar** names = g_key_file_get_keys(file, key.c_str(), nullptr, nullptr);
		for (gchar** name = names; name && *name; ++name) {
			gchar* value = g_key_file_get_value(file, key.c_str(), *name, nullptr);
			settings.controls.emplace_back(*name, value ? value : "");
			g_free(value);
		}
		g_strfreev(names);
	}
	g_key_file_free(file);
	g_free(path);
	return settings;
}
