#pragma once

namespace QuorSaves {

/// The saves' side of the editor. A save is never authored, so it offers nothing.
class QuorSavesEditor {};

} // namespace QuorSaves
