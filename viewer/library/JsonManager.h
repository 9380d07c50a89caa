// CJsonManager: the hub client. The program builds it at start-up and deletes it at exit.
#pragma once

class CJsonManager {
public:
    CJsonManager() = default;
};
