// Defines foo, which returns the constant 0x42 to main.cpp's main.
int foo()
{
  return 0x42;
}
