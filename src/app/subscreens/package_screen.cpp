/*
 * Opens the shared props panel and hands it the HTTP answers and props data, without calling the
 * root.
 */
#include "app/subscreens/package_screen.h"

void uiPackage::open() {
    module().ShowPropPancel(TRUE);
}

void uiPackage::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    module().OnRespHttpResult(kind, status, text);
}

void uiPackage::OnRespPlayerPropsData(int flag, const TPROPSDATA& props) {
    module().OnRespPlayerPropsData(flag, props);
}
