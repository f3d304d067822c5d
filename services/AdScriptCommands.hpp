#pragma once
// Script commands that steer and check the desktop ad network: ad-answer, ad-fill and expect-ad.

namespace services {

/// Adds "ad-answer watch|close|click|refuse" (who answers the next shown ads), "ad-fill RATE"
/// (the share of loads that fill, 0..1) and "expect-ad CLIENT KIND STATE" (KIND banner, inter,
/// reward or native; STATE visible, hidden, none, loading, loaded or showing).
void addAdScriptCommands();

} // namespace services
