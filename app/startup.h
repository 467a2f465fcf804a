#pragma once

// What main does before the application object exists: registers the
// compiled-in images and makes every widget use the Fusion style.
void prepareApplication();
