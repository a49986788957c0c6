// Sample tables for the gallery's table, declare and result screens: a
// snapshot of a running table with me seated, shown through the
// application as after a join, and my hand dealt onto it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct TableInfoStruct;
}
class GamePlayLayer;
class RummyGameScene;

namespace rummy_tool {

class GalleryStage;

// A running table of `type` with every one of `seats` places taken, me at
// `mine`, on my turn to pick.
std::unique_ptr<Zuver_Ediriz::TableInfoStruct> galleryTableSnapshot(const std::string& type, int seats, int mine);

// Shows the table as a join does (the hand grouped unless `grouping` is
// off); its game layer, or null.
GamePlayLayer* galleryShowTable(GalleryStage& stage, std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info,
                                bool grouping = true);

// The table scene running, or null.
RummyGameScene* galleryTableScene();

// Deals the cards into my hand, card i in group groups[i].
void galleryDealHand(GalleryStage& stage, GamePlayLayer* layer, const std::vector<int>& codes,
                     const std::vector<int>& groups);

}  // namespace rummy_tool
