#pragma once
// The decisions of the invalid declaration screen as plain functions: whose
// entry is mine, the mistake the server's invalid type names, the example
// groups and sentence that explain it, the first example's start and the tag
// kind of a group. Pure.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct InvalidDeclareResult;
struct PlayerResultStruct;
struct RummyHouseStruct;
}  // namespace Zuver_Ediriz

namespace invalid_declaration {

// The first entry whose player id has my node (user part), whatever its
// domain and resource; an empty entry when none matches.
Zuver_Ediriz::PlayerResultStruct myEntry(const Zuver_Ediriz::InvalidDeclareResult* result, const std::string& myNode);
// 0 no pure sequence ("1"), 1 no sequence of four ("3"), 2 no second life ("2"), 3 anything else.
int mistakeType(const std::string& invalidType);
// The example groups (type "valid"/"invalid", caption in points) and the sentence of a mistake type.
void examples(int mistakeType, std::vector<Zuver_Ediriz::RummyHouseStruct>& groups, std::string& text);
// The share of the layer's width where the first example group starts.
float firstExampleX(int mistakeType);
// Only the exact type "invalid" takes the invalid tag.
bool invalidTag(const std::string& type);

}  // namespace invalid_declaration
