#pragma once

#include <string>

namespace BrevantCorp::Larchwood {

/// A house ad for another of the publisher's games, as the game API sends it.
struct AdJson {
    std::string game_key;
    int game_id = 0;
    int video_id = 0;
    int device_id = 0;
    std::string link;
    std::string video;
    std::string name;
};

}  // namespace BrevantCorp::Larchwood
