#pragma once
// The banner ads of the mission screen: the medium rectangle at the bottom-left while the
// briefing or the pause dialogue is up, and every banner hidden once play goes on. Both skip
// a run without the ad facade.

namespace fs {

void ShowMissionDialogueBanner();
void HideMissionBanners();

}  // namespace fs
