// Filling and emptying the layout caches of CLCFG. A screen is read from its file once for each cache key.
#pragma once

#include <string>
#include <vector>

class CCfg;

// Reads these screens at start-up and notes their resources (CCfg::GetResSet). A screen that fails is left out.
bool GUIConfigLoadFile(const std::string& file, const std::vector<std::string>& keys);

// Frees the cached screens. No widget tree built from them may be alive.
void GUIConfigRemoveCache();

// These read on first use; the cache keeps the record. Null when reading fails.

// Also makes the screen's reference size and full-screen rule the current ones.
CCfg* cachedScreenRecord(const std::string& file, const std::string& key, const std::string& id);
// The id first asked for decides which block the record holds.
CCfg* cachedUpdateRecord(const std::string& file, const std::string& key, const std::string& id);
