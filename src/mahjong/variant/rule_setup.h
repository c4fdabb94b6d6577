// This game's rules, as both the table and its clients must hold them.
#pragma once

class CMahData;
class CMahFan;
class CMahRule;

// Characters, winds and dragons in two walls of 32, no jokers, three kinds of ready declaration, and the fan table.
void setUpRules(CMahData& data, CMahRule& rule, CMahFan& fans);
