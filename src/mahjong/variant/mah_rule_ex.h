// This game's rule object. The generic rules serve it unchanged.
#pragma once

#include "mahjong/rule/mah_rule.h"

class CMahRuleEx : public CMahRule {};
