#pragma once
#include "app/ui/CDocTemplate.h"

// The window kinds that exist, each registered at its fixed position.
DocTemplateTable DreloTemplates();
