#pragma once

namespace BrevantCorp::Larchwood {

/// The envelope of the game API's answers: an object whose member "data" holds the answer.
template <class T>
struct ObjectJson {
    T data;
};

}  // namespace BrevantCorp::Larchwood
