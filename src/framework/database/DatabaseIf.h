#pragma once

namespace framework::database {

// Interface of the holder of a board-database connection.
class DatabaseIf {
public:
    virtual ~DatabaseIf() = default;

    virtual bool isReady() const = 0;
};

}  // namespace framework::database
