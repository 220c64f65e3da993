#pragma once

#include "core/Event.h"
#include "engine/Platform/Serializer.h"
#include "quorsaves/QuorPatcher.h"
#include "quorsaves/QuorSaveLoad.h"

namespace QuorSaves {

/// What a load gives.
template <class T>
struct QuorLoaded {
    ELoadResult Result = ELoadResult::NoSaves;
    /// None when no file was read.
    std::unique_ptr<T> Model;
    std::string Log;
};

/// Keeps a model in the save file. A file that is missing or broken, or cannot be written, is no exception: every load
/// and save is reported as a line through one of the two events. Whether the latest save failed is the engine's
/// `SaveFailure`, for the program to tell as it ends.
class QuorSaver {
public:
    static constexpr const char* SaveFileName = "save.zrn";

    explicit QuorSaver(Loom::Engine& engine) : _engine(engine), _saveLoad(engine) {}

    /// Patches run after every Load, in the order they were added.
    void AddPatch(std::string name, QuorPatcher::PatchFunc func) {
        _patcher.AddPatch(std::move(name), std::move(func));
    }

    /// Loads the game's save and patches it.
    template <std::derived_from<IQuorSaveModel> T>
    QuorLoaded<T> Load() {
        QuorLoaded<T> loaded;
        loaded.Result = LoadWith(DecoderInto(loaded.Model), loaded.Log);
        if (loaded.Model)
            Patch(*loaded.Model, loaded.Log);
        return loaded;
    }

    template <class T>
    void SaveMain(const T& model) {
        Save(&QuorSaveLoad::TrySaveMain, "save main; ", [&] { return Loom::Serialize(model); });
    }

    template <class T>
    void SaveBackup(const T& model) {
        Save(&QuorSaveLoad::TrySaveBackup, "save backup; ", [&] { return Loom::Serialize(model); });
    }

    /// Loads any target, without patches; none when nothing was read.
    template <class T>
    std::unique_ptr<T> TryLoadRaw(const QuorSaveTarget& target) {
        std::unique_ptr<T> model;
        LoadRawWith(target, DecoderInto(model));
        return model;
    }

    /// Whether the target has a main file or a backup.
    bool IsSaveExist(const QuorSaveTarget& target);
    /// None when the system cannot tell; `error` then says why.
    std::optional<float> TryGetAvailableSpaceMbOnDisk(std::string& error) const;

    Core::Event<const std::string&> EvLogInfo;
    Core::Event<const std::string&> EvLogError;

private:
    using Writer = bool (QuorSaveLoad::*)(const QuorSaveLoad::Encoder&, std::string&);

    template <class T>
    static QuorSaveLoad::Decoder DecoderInto(std::unique_ptr<T>& model) {
        return [&model](std::string_view bytes) {
            model = Loom::Deserialize<std::unique_ptr<T>>(bytes);
            return model != nullptr;
        };
    }

    ELoadResult LoadWith(const QuorSaveLoad::Decoder& decode, std::string& log);
    void LoadRawWith(const QuorSaveTarget& target, const QuorSaveLoad::Decoder& decode);
    void Patch(IQuorSaveModel& model, std::string& log);
    void Save(Writer write, std::string log, const QuorSaveLoad::Encoder& encode);

    Loom::Engine& _engine;
    QuorSaveLoad _saveLoad;
    QuorPatcher _patcher;
};

} // namespace QuorSaves
