/*
 * Starts the platform, creates the form and runs the application; startup lives until main
 * returns.
 */
#include "PlatformStartup.h"
#include "UVelmora.h"

int main(int argc, char* argv[]) {
  PlatformStartup startup(argc, argv);
  Application->Initialize();
  Application->Title = "Velmora3";
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
