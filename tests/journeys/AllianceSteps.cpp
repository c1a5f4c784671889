/*
 * Opens the alliance screen for journeys and notes the requests that pass the HTTP filter, whose
 * answers it can replace; sent() later searches those notes.
 */
#include "journeys/AllianceSteps.h"

#include "model/net/User.h"
#include "view/alliance/AllianceView.h"

namespace vantrel {

AllianceJourney::AllianceJourney(std::string scenario, Device device)
    : Journey(DriverOptions{.scenario = std::move(scenario), .device = std::move(device)}) {
    platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
        // Address and body are joined by a space, so sent() finds text in either, while spoiling
        // is compared with the address alone.
        requests.push_back(request.url + " " + request.body);
        if (!spoiling.empty() && request.url.find(spoiling) != std::string::npos)
            response.body = spoilt;
    });
}

AllianceJourney::~AllianceJourney() {
    // The filter captures this, so it is removed before the members it writes to are gone.
    platform().http.setFilter({});
}

IAllianceView& AllianceJourney::view() {
    return *game().screens.allianceView.operator->();
}

AllianceView& AllianceJourney::screen() {
    return dynamic_cast<AllianceView&>(view());
}

void AllianceJourney::openAlliance() {
    view().show();
    wait(500);
}

std::vector<std::string> AllianceJourney::sent(std::string_view mode) const {
    std::vector<std::string> found = requests;
    std::erase_if(found, [mode](const std::string& request) { return request.find(mode) == request.npos; });
    return found;
}

void AllianceJourney::answerFromOutside() {
    game().user.updateAllyInfo();
    wait(500);
}

} // namespace vantrel
