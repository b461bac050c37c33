/*
 * Turns each event into one line of JSON and appends it to a file that is opened and closed again
 * within the call.
 */
#include "services/local/EventFile.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"

namespace services {

EventFile::EventFile(const std::string& fileName)
    : path(engine::Application::Get().Settings().profileFolder / fileName) {}

void EventFile::Append(const std::string& name, const std::vector<EventParameter>& parameters) {
    engine::Json event{{"name", name}, {"parameters", engine::Json::object()}};
    for (const EventParameter& parameter : parameters) {
        // A parameter name that comes twice keeps its last value.
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    std::ofstream file(path, std::ios::app);
    // The indent of -1 keeps the event on one line, and `replace` substitutes invalid UTF-8, on
    // which the default handler would throw.
    file << event.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << '\n' << std::flush;
    if (!file && !std::exchange(hasWarned, true)) engine::Log::Warning("{} cannot be written", path.string());
}

}  // namespace services
