/*
 * Reads and writes text values through SysFunc, and builds the keys of the numbered servers by
 * putting the index into a printf format.
 */
#include "platform/stored_values.h"

#include "base/format.h"
#include "bridge/sys_func.h"

namespace stored {

std::string load(const std::string& key) {
    std::string value;
    SysFunc::LoadStringData(key.c_str(), value);
    return value;
}

void save(const std::string& key, const std::string& value) {
    SysFunc::SaveStringData(key.c_str(), value.c_str());
}

void remove(const std::string& key) {
    SysFunc::RemoveData(key.c_str());
}

std::string serverIpKey(int index) {
    return formatText(kServerIpFormat, index);
}

std::string serverPortKey(int index) {
    return formatText(kServerPortFormat, index);
}

// Server 2 goes under SRS_DATA_IP_2 and SRS_DATA_PORT_2, in two separate saves.
void saveServer(int index, const TSRSDATA& server) {
    save(serverIpKey(index), server.ip);
    save(serverPortKey(index), server.port);
}

}  // namespace stored
