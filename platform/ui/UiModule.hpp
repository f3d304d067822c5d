#pragma once
// Registration and frame hooks of the UI kit.

namespace platform {

/// Registers every UI component type (canvases, graphics, widgets, layouts, renderers, the event
/// system) under its name, for scene and template files.
void registerUiTypes();

/// Adds the UI kit's frame steps: input and the screen's size change at FramePhase::Input,
/// pointer events at FramePhase::EventSystem, canvas fitting and layout at
/// FramePhase::LateUpdate (after the components' lateUpdate, before anything draws). Call once
/// after resetStatics().
void installUiHooks();

} // namespace platform
