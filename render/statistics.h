#pragma once
void print_statistics();
