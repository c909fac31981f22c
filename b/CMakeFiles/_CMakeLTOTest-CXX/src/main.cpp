// main returns foo's value, defined in another source, as its exit status.
int foo();

int main()
{
  return foo();
}
