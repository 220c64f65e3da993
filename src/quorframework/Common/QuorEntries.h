#pragma once

namespace QuorFramework {

// An entry is a plain record that derives from the marker of its kind. Pools hand it out as `T()`.

/// A signal that lives until the end of the frame.
struct IQuorEntrySignal {};

/// A signal that becomes readable at the next frame boundary and lives for the frame after it.
struct IQuorEntryNfSignal {};

/// A record that lives until it is removed.
struct IQuorEntryData {};

/// A component of an entity.
struct IQuorEntryComp {};

} // namespace QuorFramework
