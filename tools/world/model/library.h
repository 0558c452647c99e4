#pragma once

#include "world/model/model.h"
#include "world/model/statement.h"

namespace world {

struct Prop {
    const Statement* definition = nullptr;
    double width = 1, depth = 1;
    bool mounted = false;
    Variables defaults;
};

/// The props, materials and drawings of a model, by name. Asking for an unknown one fails at `where`.
class Library {
public:
    explicit Library(Model& model) : model_(model) {}

    void addDrawings(const std::filesystem::path& path);
    /// Takes note of the definitions among `statements`, which must outlive the library.
    void addDefinitions(const std::vector<Statement>& statements);
    /// Reads every material, so that a mistake in an unused one is found too.
    void checkMaterials();

    const Prop& prop(const std::string& name, const tools::SourceLine& where) const;
    const Material* material(const std::string& name, const tools::SourceLine& where);
    const tools::Picture* drawing(const std::string& name, const tools::SourceLine& where) const;

private:
    void addProp(const Statement& statement);
    void readMaterial(const Statement& statement, Material& material);

    Model& model_;
    std::map<std::string, Prop> props_;
    std::map<std::string, const Statement*> materials_;
};

}  // namespace world
