/* A stand-in for libfreexl whose open dies of a segmentation fault, as the real one may on a
   damaged file: the .xls reader must see its child die and refuse the file, and nothing of the
   fault may reach the test. */
#include <signal.h>

int freexl_open(const char* path, const void** handle) {
  (void)path;
  *handle = 0;
  raise(SIGSEGV);
  return -1;
}
int freexl_close(const void* handle) {
  (void)handle;
  return 0;
}
int freexl_get_info(const void* h, unsigned short what, unsigned int* info) {
  (void)h;
  (void)what;
  *info = 0;
  return -3;
}
int freexl_get_worksheet_name(const void* h, unsigned short i, const char** name) {
  (void)h;
  (void)i;
  *name = 0;
  return -3;
}
int freexl_select_active_worksheet(const void* h, unsigned short i) {
  (void)h;
  (void)i;
  return -3;
}
int freexl_worksheet_dimensions(const void* h, unsigned int* rows, unsigned short* columns) {
  (void)h;
  *rows = 0;
  *columns = 0;
  return -3;
}
int freexl_get_cell_value(const void* h, unsigned int r, unsigned short c, void* value) {
  (void)h;
  (void)r;
  (void)c;
  (void)value;
  return -3;
}
